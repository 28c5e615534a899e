// The process ends while work is still pending: a bridge request nobody answers, a connection test,
// a delay and a coroutine waiting on each. Ending must be clean (no use of freed memory, no fault while
// static objects go), also under the sanitizers. Each case runs in a forked child that sets the work
// up and calls std::exit, so the whole exit path of a real program runs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/runtime.h"
#include "engine/host/scripted_native_host.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/native/platform.h"
#include "framework/native/plugin_manager.h"

namespace {

// The exit status of a child that runs `body` and then std::exit(0); -1 when it did not exit normally.
int ExitStatusOf(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Engine::Task<> AwaitText(Engine::Task<std::string> task) { (void)co_await task; }
Engine::Task<> AwaitBool(Engine::Task<bool> task) { (void)co_await task; }
Engine::Task<> AwaitDelay(std::int64_t ms) { co_await Engine::Delay(ms); }

Engine::VirtualClock g_clock;
Engine::Runtime* g_runtime = nullptr;  // left alive to the end of the process unless a case ends it
std::shared_ptr<Ovra::Internal::IMessageBridge> g_heldBridge;

// A runtime and the framework's start-up over a host that never answers, and a task abandoned while
// it runs, as in any game (abandoned work is torn down by the task machinery's own helpers).
void StartFramework() {
    g_runtime = new Engine::Runtime(Engine::RuntimeOptions{.clock = &g_clock});
    Ovra::Internal::PluginManager::InitializePlugins(std::make_shared<Engine::ScriptedNativeHost>());
    {
        Engine::TaskCompletionSource<bool> abandoned;
        Engine::Forget(AwaitBool(abandoned.GetTask()));
    }
}

struct ExitCase {
    const char* name;
    std::function<void()> pending;
};
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class ExitWithPendingWork : public ::testing::TestWithParam<ExitCase> {};

// The runtime is left to the static objects' end.
TEST_P(ExitWithPendingWork, EndsCleanlyWithTheRuntimeAlive) {
    const ExitCase& c = GetParam();
    EXPECT_EQ(ExitStatusOf([&] {
                  StartFramework();
                  c.pending();
              }),
              0);
}

// The runtime ends first, as at the end of a game's main().
TEST_P(ExitWithPendingWork, EndsCleanlyAfterTheRuntime) {
    const ExitCase& c = GetParam();
    EXPECT_EQ(ExitStatusOf([&] {
                  StartFramework();
                  c.pending();
                  delete g_runtime;
              }),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitWithPendingWork,
    ::testing::Values(
        ExitCase{"BridgeRequest",
                 [] {
                     auto bridge = Ovra::Internal::PluginManager::Bridge();
                     Engine::Forget(AwaitText(bridge->CallAsync("Test_request", "m")));
                 }},
        ExitCase{"BridgeRequestOnABridgeHeldElsewhere",
                 [] {
                     // As a plugin or service kept in a static object holds it, past the shutdown.
                     g_heldBridge = Ovra::Internal::PluginManager::Bridge();
                     Engine::Forget(AwaitText(g_heldBridge->CallAsync("Test_request", "m")));
                 }},
        ExitCase{"UnawaitedBridgeRequest",
                 [] { (void)Ovra::Internal::PluginManager::Bridge()->CallAsync("Test_request", "m"); }},
        ExitCase{"ConnectionTest", [] { Engine::Forget(AwaitBool(Ovra::Platform::TestConnection("host", 5.0f))); }},
        ExitCase{"Delay", [] { Engine::Forget(AwaitDelay(60'000)); }},
        ExitCase{"AllAtOnce",
                 [] {
                     Engine::Forget(AwaitText(Ovra::Internal::PluginManager::Bridge()->CallAsync("Test_a", "m")));
                     Engine::Forget(AwaitBool(Ovra::Platform::TestConnection("host", 5.0f)));
                     Engine::Forget(AwaitDelay(60'000));
                 }}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
