/*
 * Checks PluginManager's whole life: start-up over a native host, making and destroying plugins,
 * the tagged logger, and shutdown. InitializePlugins has to come first; it sets up the dispatcher
 * before the bridge, and without it Bridge() and CreatePlugin throw. CreatePlugin tells the host
 * the plugin's name, calls the type's static Create with bridge, logger and destroyer, and hands
 * out the same object until that destroyer runs. Most tests read the effects from the scripted
 * host's list of messages.
 */
#include "framework/native/plugin_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/simulated_native_host.h"
#include "engine/log/log.h"
#include "framework/native/platform.h"
#include "framework/thread.h"
#include "tests/framework/native/native_test_fixture.h"

namespace {

using Engine::HostMessageKind;
using Ovra::Internal::PluginManager;

// A plugin interface of the kind the ad networks declare.
class ITestPlugin : public Ovra::IPlugin {
public:
    // CreatePlugin takes the name from the type; it is the text the host gets with AddPlugin and
    // RemovePlugin.
    static constexpr std::string_view PluginName = "TestNetwork";
    static std::shared_ptr<ITestPlugin> Create(std::shared_ptr<Ovra::Internal::IMessageBridge> bridge,
                                               std::shared_ptr<Ovra::Internal::ILogger> logger,
                                               Ovra::PluginDestroyer destroyer);
    // Kept public so that a test can run the destroyer itself and compare the bridge.
    Ovra::PluginDestroyer destroyer;
    std::shared_ptr<Ovra::Internal::IMessageBridge> bridge;
};

std::shared_ptr<ITestPlugin> ITestPlugin::Create(std::shared_ptr<Ovra::Internal::IMessageBridge> bridge,
                                                 std::shared_ptr<Ovra::Internal::ILogger> logger,
                                                 Ovra::PluginDestroyer destroyer) {
    logger->Debug("TestNetwork: constructor");
    auto plugin = std::make_shared<ITestPlugin>();
    plugin->destroyer = std::move(destroyer);
    plugin->bridge = std::move(bridge);
    return plugin;
}

class IBrokenPlugin : public Ovra::IPlugin {
public:
    static constexpr std::string_view PluginName = "Broken";
    static std::shared_ptr<IBrokenPlugin> Create(std::shared_ptr<Ovra::Internal::IMessageBridge>,
                                                 std::shared_ptr<Ovra::Internal::ILogger>, Ovra::PluginDestroyer) {
        // Fails after the host has been told to add the plugin, which is the moment the clean-up
        // test needs.
        throw std::runtime_error("cannot make it");
    }
};

using PluginManagerTest = OvraTest::NativeTest;

TEST_F(PluginManagerTest, StartUpHandsTheHostTheAppAndTheFrameworkVersion) {
    Start();
    const auto all = host->Messages().All();
    // Only the first two messages have a fixed place, the activity before the plugins; more may
    // follow them.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].kind, HostMessageKind::SetActivity);
    EXPECT_EQ(all[1].kind, HostMessageKind::InitializePlugins);
    EXPECT_EQ(all[1].message, "2.10.3");
    EXPECT_TRUE(host->HasMessageCallback());
    EXPECT_TRUE(host->ThreadCallback().has_value());
    EXPECT_TRUE(Ovra::Internal::Thread::IsLibraryThread());
    EXPECT_TRUE(Ovra::Platform::IsInitialized());
    EXPECT_TRUE(PluginManager::IsInitialized());
}

TEST_F(PluginManagerTest, ASecondStartUpDoesNothing) {
    Start();
    const auto bridge = PluginManager::Bridge();
    Start();
    // Same object, not just an equal one: a second start-up must not replace a bridge that plugins
    // already hold.
    EXPECT_EQ(PluginManager::Bridge(), bridge);
    EXPECT_EQ(host->Messages().Of(HostMessageKind::InitializePlugins).size(), 1u);
}

// A host that sends a message the moment the bridge registers its callback.
class EagerHost : public Engine::INativeHost {
public:
    void SetActivity(Engine::NativeActivity) override {}
    void InitializePlugins(const std::string&) override {}
    void AddPlugin(const std::string&) override {}
    void RemovePlugin(const std::string&) override {}
    // Calls back before registration has even returned, the earliest moment a host can send
    // anything.
    void InitializeMessageBridge(Engine::NativeMessageCallback callback) override { callback("Early", "hello"); }
    std::string Call(const std::string&, const std::string&) override { return {}; }
    void InitializeThread(Engine::NativeThreadCallback) override {}
};

TEST_F(PluginManagerTest, TheBridgeCallbackExistsOnlyOnceTheDispatcherDoes) {
    // Opened before the start-up, because the line it looks for is written during it.
    Engine::LogCapture log;
    PluginManager::InitializePlugins(std::make_shared<EagerHost>());
    // The message reached the bridge (which has no handler for it) instead of being lost.
    EXPECT_TRUE(log.Contains("Failed to call handler: Early"));
    EXPECT_FALSE(log.Contains("is lost"));
}

TEST_F(PluginManagerTest, ThreadEntryPointsReachTheFramework) {
    Start();
    int ran = 0;
    // The first action waits in the queue for instant ones, the second under the id 7 until the
    // host names that id.
    Ovra::Internal::Thread::QueueInstantAction([&] { ++ran; });
    Ovra::Internal::Thread::StoreDelayedAction(7, [&] { ran += 10; });
    const auto callbacks = host->ThreadCallback();
    ASSERT_TRUE(callbacks);
    callbacks->runOnMainThread();
    callbacks->runOnMainThreadDelayed(7);
    callbacks->runOnMainThreadDelayed(7);  // taken already
    // 1 from the instant action and 10 from the delayed one. Running id 7 twice would give 21, so
    // an action is taken out when it runs. No frame is needed, as the callbacks run the actions
    // directly.
    EXPECT_EQ(ran, 11);
}

TEST_F(PluginManagerTest, APluginIsMadeOnceUntilItsDestroyerRuns) {
    Start();
    Engine::LogCapture log;
    const auto first = PluginManager::CreatePlugin<ITestPlugin>();
    const auto again = PluginManager::CreatePlugin<ITestPlugin>();
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->bridge, PluginManager::Bridge());
    EXPECT_EQ(host->Messages().Count(HostMessageKind::AddPlugin, "TestNetwork"), 1u);
    EXPECT_TRUE(log.Contains("ovrakit: TestNetwork: constructor"));

    // Tells the host to remove the plugin and makes the manager forget it, so the next
    // CreatePlugin builds a new one.
    first->destroyer();
    EXPECT_EQ(host->Messages().Count(HostMessageKind::RemovePlugin, "TestNetwork"), 1u);
    const auto second = PluginManager::CreatePlugin<ITestPlugin>();
    // The test still holds the first plugin, so the new one cannot have been given the same
    // address by chance.
    EXPECT_NE(second, first);
    EXPECT_EQ(host->Messages().Count(HostMessageKind::AddPlugin, "TestNetwork"), 2u);

    // The first plugin's destroyer belongs to it alone.
    first->destroyer();
    // Running the old destroyer again neither drops the second plugin nor sends another
    // RemovePlugin.
    EXPECT_EQ(PluginManager::CreatePlugin<ITestPlugin>(), second);
    EXPECT_EQ(host->Messages().Count(HostMessageKind::RemovePlugin, "TestNetwork"), 1u);
}

TEST_F(PluginManagerTest, AFailingFactoryLeavesNoNativePlugin) {
    Start();
    EXPECT_THROW(PluginManager::CreatePlugin<IBrokenPlugin>(), std::runtime_error);
    EXPECT_EQ(host->Messages().Count(HostMessageKind::AddPlugin, "Broken"), 1u);
    // The host was told to add the plugin before the factory ran, so the manager has to take that
    // back before it passes the exception on.
    EXPECT_EQ(host->Messages().Count(HostMessageKind::RemovePlugin, "Broken"), 1u);
}

TEST_F(PluginManagerTest, PluginsNeedTheStartUpFirst) {
    // The fixture does not start the framework by itself; leaving out Start() is the point here.
    EXPECT_THROW(PluginManager::CreatePlugin<ITestPlugin>(), std::logic_error);
    EXPECT_THROW(PluginManager::Bridge(), std::logic_error);
}

TEST_F(PluginManagerTest, TheLoggerWritesItsTagBeforeEveryLine) {
    Start();
    // Opened after Start(), so that lines from the start-up do not count among the two expected.
    Engine::LogCapture log;
    PluginManager::GetLogger()->Debug("hello");
    PluginManager::GetLogger()->Debug("");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ovrakit: hello");
    // The framework's Debug lines go to the engine's log at Info level. An empty message still
    // gives a line, with nothing but the tag.
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, "ovrakit: ");
}

// The start-up against the build's own native host, as the game runs it.
TEST_F(PluginManagerTest, RunsAgainstTheSimulatedHost) {
    Engine::SimulatedHostSettings settings;
    settings.latency = std::chrono::milliseconds(0);
    settings.viewSize = Engine::PixelSize{720, 1280};
    auto simulated = std::make_shared<Engine::SimulatedNativeHost>(settings);
    // Not Start(), which would use the fixture's scripted host.
    PluginManager::InitializePlugins(simulated);
    EXPECT_EQ(simulated->FrameworkVersion(), "2.10.3");
    EXPECT_EQ(Ovra::Platform::GetVersionName(), "1.0.0");
    EXPECT_EQ(Ovra::Platform::GetVersionCode(), "1");
    EXPECT_EQ(Ovra::Platform::GetViewSize(), (Ovra::ViewSize{720, 1280}));

    const auto reachable = Ovra::Platform::TestConnection("example.com", 2.5f);
    simulated->WaitUntilIdle();  // the answer left the host's worker
    // A frame of zero length leaves the virtual clock alone, so the 2.5 s timer cannot win the
    // race.
    runtime.RunFrame(0.0f);       // and the dispatcher handed it to the bridge
    ASSERT_TRUE(reachable.IsCompleted());
    EXPECT_TRUE(reachable.Result());
}

}  // namespace

namespace {

// Sets the flag when the coroutine's frame is destroyed, whether the body ran to its end or was
// dropped at the co_await.
struct Ended {
    bool* flag;
    ~Ended() { *flag = true; }
};

// The flags belong to the caller and must outlive the coroutine, as they are written from its
// destruction. A reply would set both; being abandoned sets only destroyed.
Engine::Task<> AwaitReply(Engine::Task<std::string> reply, bool* destroyed, bool* resumed) {
    Ended ended{destroyed};
    (void)co_await reply;
    *resumed = true;
}

TEST_F(PluginManagerTest, ShutdownEndsPendingRequestsInOrderAndOnlyOnce) {
    Start();
    // This plugin keeps a shared pointer to the bridge throughout, so merely letting go of the
    // manager's own pointer would not end the request; the shutdown has to close the bridge.
    const auto plugin = PluginManager::CreatePlugin<ITestPlugin>();
    bool destroyed = false;
    bool resumed = false;
    const auto waiting = AwaitReply(PluginManager::Bridge()->CallAsync("Test_request", "m"), &destroyed, &resumed);
    // Copied before the shutdown, because the callback tag is needed for the late answer below.
    const auto requests = host->PendingRequests();
    ASSERT_EQ(requests.size(), 1u);

    PluginManager::Shutdown();
    // The coroutine awaiting the request is gone now, not at some later static destruction.
    EXPECT_TRUE(destroyed);
    // Tells the two ways of ending apart: the coroutine was torn down at its co_await and did not
    // go on with a reply.
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(PluginManager::IsInitialized());
    EXPECT_FALSE(Ovra::Platform::IsInitialized());
    // Refused even for a plugin that had already been made, as after the shutdown the manager
    // counts as not started.
    EXPECT_THROW(PluginManager::CreatePlugin<ITestPlugin>(), std::logic_error);

    // A late answer finds no bridge and is dropped; a second shutdown does nothing.
    host->Answer(requests[0].callbackTag, "late", Engine::ReplyThread::Inline);
    EXPECT_FALSE(resumed);
    EXPECT_NO_THROW(PluginManager::Shutdown());
}

}  // namespace
