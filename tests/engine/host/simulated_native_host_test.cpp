/*
 * Drives a simulated native host through its synchronous calls and checks the replies, the
 * messages sent back to the framework and the log. A call is matched to a route by its tag; a
 * route returns its reply directly, and may also send a tagged message through the callback given
 * to InitializeMessageBridge. Connection tests answer from another thread, so those tests wait for
 * the host to become idle before they read what arrived. The last test covers the process-wide
 * host, which is shared state and is therefore reset before and after use.
 */
#include "engine/host/simulated_native_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/platform_routes.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/render/display.h"

namespace {

using namespace std::chrono_literals;
using Engine::HostMessageKind;
using Engine::SimulatedHostSettings;
using Engine::SimulatedNativeHost;

// What reached the framework side, and on which thread.
struct Received {
    // Guards messages, which the host's worker thread may append to while the test thread reads.
    std::mutex mutex;
    struct Message {
        std::string tag;
        std::string message;
        std::thread::id thread;
    };
    std::vector<Message> messages;

    // The returned function keeps a pointer to this object, so a Received must outlive the host it
    // is given to. The tests ensure that by declaring it before the host.
    Engine::NativeMessageCallback Callback() {
        return [this](const std::string& tag, const std::string& message) {
            std::lock_guard lock(mutex);
            messages.push_back({tag, message, std::this_thread::get_id()});
        };
    }
    // Returns a copy made under the lock, so the caller can inspect it without holding the mutex.
    std::vector<Message> All() {
        std::lock_guard lock(mutex);
        return messages;
    }
};

SimulatedHostSettings Settings(bool online, std::chrono::milliseconds latency) {
    SimulatedHostSettings settings;
    settings.online = online;
    settings.latency = latency;
    return settings;
}

TEST(SimulatedNativeHost, AnswersTheBuildVersion) {
    SimulatedNativeHost host;
    EXPECT_EQ(host.Call("Platform_getVersionName", ""), "1.0.0");
    EXPECT_EQ(host.Call("Platform_getVersionCode", ""), "1");
}

// The first size present wins. With 540x960 set and a 320x480 window the answer is 540x960;
// without the setting it is 320x480; with neither it is 1080x1920.
TEST(SimulatedNativeHost, ViewSizeComesFromTheSettingThenTheWindowThenTheDefault) {
    struct Case {
        std::optional<Engine::PixelSize> setting;
        std::optional<Engine::PixelSize> window;
        std::string expected;
    };
    const std::vector<Case> cases{
        {Engine::PixelSize{540, 960}, Engine::PixelSize{320, 480}, R"({"width":540,"height":960})"},
        {std::nullopt, Engine::PixelSize{320, 480}, R"({"width":320,"height":480})"},
        {std::nullopt, std::nullopt, R"({"width":1080,"height":1920})"},
    };
    for (const Case& c : cases) {
        SimulatedHostSettings settings;
        settings.viewSize = c.setting;
        SimulatedNativeHost host(settings);
        Engine::NativeActivity activity;
        // The size is copied into the function, so it does not refer back to the case. An empty
        // window still installs an activity, one that reports no size.
        activity.viewSize = [window = c.window] { return window; };
        host.SetActivity(activity);
        EXPECT_EQ(host.Call("Platform_getViewSize", ""), c.expected);
    }
}

// The app's view is the game area: the reference size whatever the window's size (a phone whose pixels
// are the screens' reference units), placed where the screens' letterboxed reference rectangle is.
TEST(SimulatedNativeHost, TheCurrentActivityReportsTheGameAreaOfTheOpenDisplay) {
    SimulatedNativeHost host;
    host.SetActivity(Engine::CurrentNativeActivity());
    EXPECT_EQ(host.Call("Platform_getViewSize", ""), R"({"width":1080,"height":1920})");  // no display: the default
    EXPECT_EQ(host.ViewArea(), std::nullopt);
    // A 300x500 window is wider than the 1080:1920 shape, so height is the limit: 500 * 1080 /
    // 1920 = 281.25 wide, leaving (300 - 281.25) / 2 = 9.375 on each side.
    Engine::Display display(Engine::DisplayOptions{.width = 300, .height = 500, .headless = true, .attachToRuntime = false});
    EXPECT_EQ(host.Call("Platform_getViewSize", ""), R"({"width":1080,"height":1920})");
    const std::optional<Engine::Rect> area = host.ViewArea();
    ASSERT_TRUE(area.has_value());
    EXPECT_NEAR(area->x, 9.375f, 1e-3f);
    EXPECT_NEAR(area->y, 0, 1e-3f);
    EXPECT_NEAR(area->width, 281.25f, 1e-3f);
    EXPECT_NEAR(area->height, 500, 1e-3f);
}

// The call itself returns an empty string; the verdict comes later as a message whose tag is the
// request's callback_tag. An empty host name or a request that is not a record still gets an
// answer, "false", so the caller is not left waiting.
TEST(SimulatedNativeHost, ConnectionTestIsAnsweredOnceOnItsCallbackTagFromTheWorker) {
    struct Case {
        bool online;
        std::chrono::milliseconds latency;
        std::string request;
        std::string reply;
    };
    const std::vector<Case> cases{
        {true, 0ms, R"({"host_name":"example.com","time_out":2.5})", "true"},
        {false, 0ms, R"({"host_name":"example.com","time_out":2.5})", "false"},
        // The native test gives up at its time-out.
        {true, 50ms, R"({"host_name":"example.com","time_out":0.01})", "false"},
        {true, 0ms, R"({"host_name":"","time_out":2.5})", "false"},
        {true, 0ms, R"("not a record")", "false"},
    };
    for (const Case& c : cases) {
        Received received;
        SimulatedNativeHost host(Settings(c.online, c.latency));
        host.InitializeMessageBridge(received.Callback());
        const std::string json = R"({"callback_tag":"Platform_testConnection7","message":)" +
                                 Engine::Json(c.request).dump() + "}";
        EXPECT_EQ(host.Call("Platform_testConnection", json), "");
        // The answer is delivered on another thread, so reading before the host is idle could find
        // nothing.
        host.WaitUntilIdle();
        const auto messages = received.All();
        // An assertion rather than an expectation, because the lines below index the first
        // message.
        ASSERT_EQ(messages.size(), 1u) << c.request;
        EXPECT_EQ(messages[0].tag, "Platform_testConnection7");
        EXPECT_EQ(messages[0].message, c.reply) << c.request;
        EXPECT_NE(messages[0].thread, std::this_thread::get_id());
    }
}

// Without a callback_tag there is no tag to answer on, so the request is dropped with a log line
// instead of a "false" reply.
TEST(SimulatedNativeHost, AnAsyncCallWithoutARequestRecordGetsNoAnswer) {
    Engine::LogCapture log;
    Received received;
    SimulatedNativeHost host(Settings(true, 0ms));
    host.InitializeMessageBridge(received.Callback());
    host.Call("Platform_testConnection", R"({"message":"x"})");
    host.WaitUntilIdle();
    EXPECT_TRUE(received.All().empty());
    EXPECT_TRUE(log.Contains("expects an asynchronous request record"));
}

// The two calls differ in message but share a tag: they give one warning yet two recorded calls,
// so only the log is limited per tag.
TEST(SimulatedNativeHost, AnUnroutedTagAnswersEmptyAndIsLoggedOnce) {
    Engine::LogCapture log;
    SimulatedNativeHost host;
    EXPECT_EQ(host.Call("Nobody_home", "x"), "");
    EXPECT_EQ(host.Call("Nobody_home", "y"), "");
    std::size_t warnings = 0;
    // Each comparison adds 0 or 1, which makes this a count of the lines naming the tag.
    for (const auto& line : log.Lines()) warnings += line.text.find("Nobody_home") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(host.Messages().Count(HostMessageKind::Call, "Nobody_home"), 2u);
}

// The "special" tag matches both prefixes as well as the exact route, and the exact route wins.
// The "unit1" load tag matches both prefixes, and the longer one wins although the shorter was
// added first.
TEST(SimulatedNativeHost, RoutesByExactTagThenLongestPrefix) {
    // A network of its own: the host's ad networks have routes of their own under their names.
    SimulatedNativeHost host;
    auto answer = [](std::string text) {
        return [text](Engine::HostContext&, const Engine::HostCall&) { return text; };
    };
    host.Router().AddPrefix("TestNet", answer("network"));
    host.Router().AddPrefix("TestNetInterstitialAd_load_", answer("load"));
    host.Router().Add("TestNetInterstitialAd_load_special", answer("exact"));
    EXPECT_EQ(host.Call("TestNetInterstitialAd_load_unit1", ""), "load");
    EXPECT_EQ(host.Call("TestNetBannerAd_show_unit1", ""), "network");
    EXPECT_EQ(host.Call("TestNetInterstitialAd_load_special", ""), "exact");
    EXPECT_EQ(host.Call("Facebook_load", ""), "");
}

TEST(SimulatedNativeHost, RecordsEveryMessageInOrder) {
    Received received;
    SimulatedNativeHost host;
    host.InitializeMessageBridge(received.Callback());
    // The route sends while its own call is still running, yet the call is expected at index 3 and
    // the callback at index 4. A call is thus listed ahead of the messages it causes, even though
    // its reply is known only afterwards.
    host.Router().Add("Echo", [](Engine::HostContext& context, const Engine::HostCall& call) {
        context.Send("Echo_reply", call.message);  // inline, before the call is answered
        return std::string("done");
    });
    host.SetActivity({});
    host.InitializePlugins("2.10.3");
    host.AddPlugin("AdMob");
    host.Call("Echo", "hi");
    host.RemovePlugin("AdMob");

    const auto all = host.Messages().All();
    // Five host operations and one callback make six entries; installing the message bridge adds
    // none.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].kind, HostMessageKind::SetActivity);
    EXPECT_EQ(all[1].kind, HostMessageKind::InitializePlugins);
    EXPECT_EQ(all[1].message, "2.10.3");
    EXPECT_EQ(all[2].kind, HostMessageKind::AddPlugin);
    EXPECT_EQ(all[2].tag, "AdMob");
    EXPECT_EQ(all[3].kind, HostMessageKind::Call);
    EXPECT_EQ(all[3].reply, "done");
    EXPECT_EQ(all[4].kind, HostMessageKind::Callback);
    EXPECT_EQ(all[4].tag, "Echo_reply");
    EXPECT_EQ(all[5].kind, HostMessageKind::RemovePlugin);
    EXPECT_TRUE(host.Plugins().empty());
    EXPECT_EQ(host.FrameworkVersion(), "2.10.3");
}

// An exception thrown by a route does not leave Call: the caller gets the empty reply and the
// exception's text goes to the log.
TEST(SimulatedNativeHost, AFailingRouteAnswersEmptyAndIsLogged) {
    Engine::LogCapture log;
    SimulatedNativeHost host;
    host.Router().Add("Broken", [](Engine::HostContext&, const Engine::HostCall&) -> std::string {
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(host.Call("Broken", ""), "");
    EXPECT_TRUE(log.Contains("boom"));
}

// Sending needs InitializeMessageBridge first. Without it the message is not delivered later, and
// the log names its tag.
TEST(SimulatedNativeHost, AMessageBeforeTheCallbackIsLoggedAsLost) {
    Engine::LogCapture log;
    SimulatedNativeHost host;
    host.Send("Early", "x");
    EXPECT_TRUE(log.Contains("\"Early\" is lost"));
}

// A valid setting is two positive whole numbers joined by one "x". "0x100" is refused as a zero
// width, not read as hexadecimal, and "10x20x30" is refused for its extra part.
TEST(SimulatedHostSettings, ParsesTheViewSizeSetting) {
    struct Case {
        const char* text;
        std::optional<Engine::PixelSize> expected;
    };
    const std::vector<Case> cases{
        {"1080x1920", Engine::PixelSize{1080, 1920}},
        {"1x1", Engine::PixelSize{1, 1}},
        {"1080", std::nullopt},
        {"0x100", std::nullopt},
        {"-5x100", std::nullopt},
        {"10x", std::nullopt},
        {"10x20x30", std::nullopt},
        {"axb", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::ParseViewSizeSetting(c.text), c.expected) << c.text;
}

// The delay is the smaller of latency and time-out. A latency of 30 ms against 1.0 s gives "true"
// after 30 ms; 3000 ms against 2.5 s gives "false" after 2500 ms.
TEST(AnswerConnectionTest, FollowsTheSettings) {
    EXPECT_EQ(Engine::AnswerConnectionTest(Settings(true, 30ms), R"({"host_name":"h","time_out":1.0})").reply, "true");
    EXPECT_EQ(Engine::AnswerConnectionTest(Settings(true, 30ms), R"({"host_name":"h","time_out":1.0})").delay, 30ms);
    const auto late = Engine::AnswerConnectionTest(Settings(true, 3000ms), R"({"host_name":"h","time_out":2.5})");
    EXPECT_EQ(late.reply, "false");
    EXPECT_EQ(late.delay, 2500ms);
}

}  // namespace

namespace {

// Installing null drops the installed host, and the next request yields a simulated one that stays
// the same between requests. The closing reset keeps this test's host from leaking into others in
// the process.
TEST(NativeHost, TheProcessHostIsSimulatedUntilAnotherIsInstalled) {
    Engine::InstallNativeHost(nullptr);
    const auto first = Engine::CurrentNativeHost();
    EXPECT_NE(std::dynamic_pointer_cast<Engine::SimulatedNativeHost>(first), nullptr);
    EXPECT_EQ(Engine::CurrentNativeHost(), first);

    auto mine = std::make_shared<Engine::SimulatedNativeHost>();
    Engine::InstallNativeHost(mine);
    EXPECT_EQ(Engine::CurrentNativeHost(), mine);
    Engine::InstallNativeHost(nullptr);
    EXPECT_NE(Engine::CurrentNativeHost(), mine);
    Engine::InstallNativeHost(nullptr);
}

}  // namespace
