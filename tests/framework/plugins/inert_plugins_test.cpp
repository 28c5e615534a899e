// The three plugins without operations: requested, each is added on the native side once and writes
// its constructor line; nothing else is sent.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "framework/plugins/ad_colony.h"
#include "framework/plugins/adjust.h"
#include "framework/plugins/apps_flyer.h"
#include "tests/framework/native/native_test_fixture.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::PluginManager;

class InertPluginsTest : public NativeTest {
protected:
    // gtest builds a new fixture object for each test, so Start runs before every test body.
    InertPluginsTest() { Start(); }
};

TEST_F(InertPluginsTest, EachIsMadeOnceWithItsConstructorLine) {
    // Has to exist before the plugins are requested, because their constructor lines are written
    // while they are being made.
    Engine::LogCapture capture;
    const auto colony = PluginManager::CreatePlugin<Ovra::IAdColony>();
    // A second request must hand back the same instance; the AddPlugin count of 1 below shows that
    // it sent no second message either.
    EXPECT_EQ(PluginManager::CreatePlugin<Ovra::IAdColony>(), colony);
    PluginManager::CreatePlugin<Ovra::IAdjust>();
    PluginManager::CreatePlugin<Ovra::IAppsFlyer>();
    for (const char* line : {"AdColony: constructor", "Adjust: constructor", "AppsFlyer: constructor"}) {
        EXPECT_TRUE(capture.Contains(line)) << line;
    }
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::AddPlugin, "AdColony"), 1u);
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::AddPlugin, "AppsFlyer"), 1u);
    // Goes through every recorded host message, so a single Call fails the test and its tag is
    // printed.
    for (const auto& message : host->Messages().All()) {
        EXPECT_NE(message.kind, Engine::HostMessageKind::Call) << message.tag;
    }
}

}  // namespace
