/*
 * Puts the analytics manager in front of a recording inner service and compares what comes out.
 * Events without the library prefix arrive as they are, library events are rewritten by the rules
 * of a JSON text given to the constructor, and names, screens, Initialize and Destroy are passed
 * on. The recorder keeps events, names and screen calls in one vector, so comparing it also checks
 * their order.
 */
#include "framework/analytics/default_analytics_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"

namespace {

using namespace Ovra;

// The inner service: records what reaches it.
class RecordingAnalytics : public IAnalyticsManager {
public:
    Engine::Task<bool> Initialize() override {
        // Counted rather than flagged, so a call passed on twice would show.
        ++initialized;
        return Engine::FromResult(true);
    }
    void Destroy() override { ++destroyed; }
    void PushScreen(const std::string& screenName) override { calls.push_back("push " + screenName); }
    void PopScreen() override { calls.push_back("pop"); }
    void PopAllScreens() override { calls.push_back("pop all"); }
    void LogEvent(const std::string& name) override { calls.push_back("name " + name); }
    void LogEvent(const IAnalyticsEvent& event) override {
        std::string line = "event " + event.EventName();
        // The parameters are flattened in iteration order, so a changed order gives a different
        // line.
        for (const auto& [key, value] : event.Parameters()) line += " " + key + "=" + AnalyticsValueToText(value);
        calls.push_back(line);
    }

    std::vector<std::string> calls;
    int initialized = 0;
    int destroyed = 0;
};

// The rule names the event without its "ovra_" prefix, and the braces are filled from the event's
// parameters. With format "rewarded" and result "completed", ovra_ad becomes ad_rewarded with
// r=completed. Format is not listed under the new parameters, so it lives on in the name alone.
const char* kConfig = R"({"events":[{"from":{"name":"ad"},"to":{"name":"ad_{event.parameters.format}",
    "parameters":{"r":"{event.parameters.result}"}}}]})";

TEST(DefaultAnalyticsManager, GameEventsPassUnchangedAndLibraryEventsAreMapped) {
    auto inner = std::make_shared<RecordingAnalytics>();
    DefaultAnalyticsManager manager(inner, kConfig);
    manager.LogEvent(AnalyticsEventImpl("track_click", {{"button", std::string("play")}}));
    manager.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("rewarded")}, {"result", std::string("completed")}}));
    // No rule matches this library event, so it is dropped: three events go in and two lines come
    // out.
    manager.LogEvent(AnalyticsEventImpl("ovra_unknown", {}));
    EXPECT_EQ(inner->calls,
              (std::vector<std::string>{"event track_click button=play", "event ad_rewarded r=completed"}));
}

TEST(DefaultAnalyticsManager, NamesAndScreensGoStraightThrough) {
    auto inner = std::make_shared<RecordingAnalytics>();
    DefaultAnalyticsManager manager(inner, "{}");
    manager.LogEvent(std::string("ovra_ad"));  // by name: never mapped
    manager.PushScreen("menu_scene");
    manager.PopScreen();
    manager.PopAllScreens();
    EXPECT_EQ(inner->calls, (std::vector<std::string>{"name ovra_ad", "push menu_scene", "pop", "pop all"}));
    EXPECT_TRUE(manager.Initialize().Result());
    manager.Destroy();
    EXPECT_EQ(inner->initialized, 1);
    EXPECT_EQ(inner->destroyed, 1);
}

TEST(DefaultAnalyticsManager, AMappingErrorIsLoggedAndTheEventDropped) {
    auto inner = std::make_shared<RecordingAnalytics>();
    DefaultAnalyticsManager manager(inner, kConfig);
    Engine::LogCapture log;
    // The rule needs "result", which this event lacks. The error ends in the log instead of
    // reaching the caller, and no half-filled event is sent on.
    EXPECT_NO_THROW(manager.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("rewarded")}})));
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_TRUE(log.Contains("the event \"ovra_ad\" is dropped"));
    EXPECT_TRUE(log.Contains("has no parameter \"result\""));
    // The next event is unaffected.
    manager.LogEvent(AnalyticsEventImpl("track_click", {}));
    EXPECT_EQ(inner->calls.size(), 1u);
}

TEST(DefaultAnalyticsManager, AConfigurationErrorFailsTheConstructor) {
    // A lone brace is incomplete JSON. Such an error shows at construction, while a missing
    // parameter shows only when an event is mapped.
    EXPECT_THROW(DefaultAnalyticsManager(std::make_shared<RecordingAnalytics>(), "{"), std::invalid_argument);
}

TEST(PackagedAnalyticsConfig, MapsTheAdEvent) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Configs/analytics_config");
    // The assertion ends the test here, since dereferencing an empty optional below would be
    // undefined behaviour.
    ASSERT_TRUE(text.has_value());
    auto inner = std::make_shared<RecordingAnalytics>();
    DefaultAnalyticsManager manager(inner, *text);
    // One event can give several: the completed rewarded ad yields both ad_show and ad_impression,
    // while the no_internet and failed ones yield ad_show alone. The rules also translate values,
    // "rewarded" to "rewarded_video" and "null" to "unknown".
    manager.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("rewarded")}, {"result", std::string("completed")}}));
    manager.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("interstitial")}, {"result", std::string("no_internet")}}));
    manager.LogEvent(AnalyticsEventImpl("ovra_ad", {{"format", std::string("null")}, {"result", std::string("failed")}}));
    EXPECT_EQ(inner->calls, (std::vector<std::string>{
                                "event ad_show ad_format=rewarded_video result=completed",
                                "event ad_impression ad_format=rewarded_video",
                                "event ad_show ad_format=interstitial result=no_internet",
                                "event ad_show ad_format=unknown result=failed",
                            }));
}

}  // namespace
