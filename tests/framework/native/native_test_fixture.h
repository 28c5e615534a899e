#pragma once
// A headless engine runtime on a virtual clock with the framework's native start-up done over a
// scripted host, and reset again afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/host/scripted_native_host.h"
#include "engine/tasks/clock.h"
#include "framework/native/platform.h"
#include "framework/native/plugin_manager.h"
#include "framework/thread.h"

namespace OvraTest {

inline void ResetNativeSide() {
    Ovra::Internal::PluginManager::ResetForTests();
    Ovra::Platform::SetImpl(nullptr);
    Ovra::Internal::Thread::ResetForTests();
}

class NativeTest : public ::testing::Test {
protected:
    NativeTest() : runtime(Engine::RuntimeOptions{.clock = &clock}) { ResetNativeSide(); }
    ~NativeTest() override {
        host->WaitForWorkers();
        ResetNativeSide();
    }

    void Start() { Ovra::Internal::PluginManager::InitializePlugins(host); }

    // Moves virtual time on in frames of at most 10 ms.
    void Advance(std::int64_t ms) {
        while (ms > 0) {
            const std::int64_t step = ms < 10 ? ms : 10;
            clock.AdvanceMs(step);
            runtime.RunFrame(static_cast<float>(step) / 1000.0f);
            ms -= step;
        }
    }

    Engine::VirtualClock clock;
    Engine::Runtime runtime;
    std::shared_ptr<Engine::ScriptedNativeHost> host = std::make_shared<Engine::ScriptedNativeHost>();
};

}  // namespace OvraTest
