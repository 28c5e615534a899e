#include "engine/host/ad_overlay.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/simulated_native_host.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/task_scheduler.h"

namespace {

using Message = std::pair<std::string, std::string>;

bool Near(Engine::Color32 a, Engine::Color32 b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

SDL_Event MouseDown(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// An offscreen display with a simulated host whose ads always fill at once.
class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::TaskScheduler::Current().SetMainThread();
        Engine::TaskScheduler::Current().SetClock(&clock_);
        display_ = std::make_unique<Engine::Display>(Engine::DisplayOptions{.headless = true, .attachToRuntime = false});
        Engine::SimulatedHostSettings settings;
        Engine::SimulatedAdBehaviour behaviour;
        behaviour.fillRate = 1.0;
        behaviour.latencyMs = 0;
        behaviour.durationSeconds = 5;
        settings.ads.SetAll(behaviour);
        host_ = std::make_unique<Engine::SimulatedNativeHost>(settings);
        host_->InitializeMessageBridge([this](const std::string& tag, const std::string& message) {
            std::lock_guard lock(mutex_);
            received_.emplace_back(tag, message);
        });
    }
    void TearDown() override {
        host_.reset();
        display_.reset();
        Engine::Input::Reset();
        Engine::TaskScheduler::Current().Reset();
    }
    std::vector<Message> Take() {
        host_->WaitUntilIdle();
        std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }
    void ShowRewarded() {
        host_->Call("AdMobBridgeCreateRewardedAd", "r");
        host_->Call("AdMobRewardedAd_load_r", "");
        host_->Call("AdMobRewardedAd_show_r", "");
        ASSERT_TRUE(host_->Ads().CurrentShow().has_value());
        Take();
    }
    // Light pixels in a band of rows (the overlay's texts are white on a dark panel).
    int LightPixels(int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 0; x < 540; x += 2) {
                const Engine::Color32 c = display_->ReadPixel(x, y);
                count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        return count;
    }

    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::Display> display_;
    std::unique_ptr<Engine::SimulatedNativeHost> host_;
    std::mutex mutex_;
    std::vector<Message> received_;
};

TEST_F(AdOverlayTest, AFullScreenAdCoversTheScreenWithItsTextsAndCloseButton) {
    display_->Draw();
    EXPECT_FALSE(Near(display_->ReadPixel(20, 500), Engine::kAdOverlayColour));
    ShowRewarded();
    display_->Draw();
    EXPECT_TRUE(Near(display_->ReadPixel(20, 500), Engine::kAdOverlayColour));
    EXPECT_TRUE(Near(display_->ReadPixel(270, 950), Engine::kAdOverlayColour));
    const Engine::AdOverlayLayout layout = Engine::LayoutAdOverlay(Engine::Rect{0, 0, 540, 960});
    const Engine::Color32 corner = display_->ReadPixel(static_cast<int>(layout.closeButton.x + 2),
                                                       static_cast<int>(layout.closeButton.y + 2));
    EXPECT_GT(corner.r, 200);
    EXPECT_GT(LightPixels(static_cast<int>(layout.title.y) - 30, static_cast<int>(layout.title.y) + 30), 50);
    EXPECT_GT(LightPixels(static_cast<int>(layout.countdown.y) - 15, static_cast<int>(layout.countdown.y) + 15), 20);
}

TEST_F(AdOverlayTest, TheCountdownRunsOnTheClockAndSaysWhenTheRewardIsEarned) {
    ShowRewarded();
    EXPECT_EQ(Engine::AdOverlayCountdown(*host_->Ads().CurrentShow()), "Reward in 5 s");
    clock_.AdvanceMs(1001);
    EXPECT_EQ(Engine::AdOverlayCountdown(*host_->Ads().CurrentShow()), "Reward in 4 s");
    clock_.AdvanceMs(3999);
    EXPECT_EQ(Engine::AdOverlayCountdown(*host_->Ads().CurrentShow()), "Reward earned - close the ad");
    Engine::SimulatedAdShow interstitial{Engine::SimulatedAdNetwork::IronSource, Engine::SimulatedAdFormat::Interstitial,
                                         "", 2500, 5000};
    EXPECT_EQ(Engine::AdOverlayCountdown(interstitial), "Ad ends in 3 s");
}

TEST_F(AdOverlayTest, ThePressesOfAFullScreenAdNeverReachTheGame) {
    ShowRewarded();
    const Engine::AdOverlayLayout layout = Engine::LayoutAdOverlay(Engine::Rect{0, 0, 540, 960});
    Engine::Input::BeginFrame();
    Engine::Input::HandleEvent(MouseDown(270, 700));  // on the ad: a click
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobRewardedAd_onClicked_r", ""}}));

    const Engine::Vec2 close = layout.closeButton.Center();
    Engine::Input::HandleEvent(MouseDown(static_cast<int>(close.x), static_cast<int>(close.y)));
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobRewardedAd_onClosed_r", "false"}}));
    EXPECT_FALSE(host_->Ads().CurrentShow().has_value());

    // With the ad gone the game has its presses back.
    Engine::Input::HandleEvent(MouseDown(270, 700));
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

// The view (1080 x 1920 pixels) fills the 540 x 960 output: a 640 x 100 banner at (220, 1800) of the
// view is 320 x 50 output pixels at (110, 900).
TEST_F(AdOverlayTest, ABannerIsDrawnAtItsGeometryAndTakesItsTaps) {
    host_->Call("HostAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":0})");
    host_->Call("HostBannerAd_load_b", "");
    host_->Call("HostBannerAd_setPosition_b", R"({"x":220,"y":1800})");
    host_->Call("HostBannerAd_setVisible_b", "true");
    Take();
    display_->Draw();
    EXPECT_TRUE(Near(display_->ReadPixel(112, 902), Engine::kAdBannerColour));
    EXPECT_TRUE(Near(display_->ReadPixel(428, 948), Engine::kAdBannerColour));
    EXPECT_FALSE(Near(display_->ReadPixel(108, 902), Engine::kAdBannerColour));
    EXPECT_FALSE(Near(display_->ReadPixel(112, 898), Engine::kAdBannerColour));

    Engine::Input::BeginFrame();
    Engine::Input::HandleEvent(MouseDown(120, 910));
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostBannerAd_onClicked_b", ""}}));
    Engine::Input::HandleEvent(MouseDown(120, 400));  // beside the banner: the game's
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Take().empty());
}

// A banner placed on an odd point of the view sits on half pixels of the output; its text is still drawn
// on whole pixels (half a pixel off, sampling drops or doubles columns of its glyphs).
TEST_F(AdOverlayTest, ABannersTextIsDrawnOnWholePixels) {
    host_->Call("HostAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":0})");
    host_->Call("HostBannerAd_load_b", "");
    host_->Call("HostBannerAd_setPosition_b", R"({"x":221,"y":1801})");
    host_->Call("HostBannerAd_setVisible_b", "true");
    Take();
    display_->Draw();
    int texts = 0;
    for (const Engine::DrawCommand& c : display_->ShownFrame().Commands()) {
        if (c.kind != Engine::DrawCommand::Kind::Copy) continue;
        ++texts;
        EXPECT_EQ(c.target.x, std::round(c.target.x));
        EXPECT_EQ(c.target.y, std::round(c.target.y));
        EXPECT_EQ(c.target.w, static_cast<float>(c.source.w));  // at its own size
    }
    EXPECT_EQ(texts, 1);
}

// The banner and the full-screen ad sit in the letterboxed game area, as the screens do, whatever size
// the window has now: the game placed its banner once, at start-up, in the view it was told of (the
// bottom centre of a 1080 x 1920 view), and the window was resized afterwards.
TEST(AdOverlayPlacement, TheBannerAndTheFullScreenAdFollowTheGameAreaOfAResizedWindow) {
    struct Case {
        Engine::PixelSize window;
        Engine::Rect area;  // the screens' letterboxed reference rectangle
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{800, 600}, {231.25f, 0, 337.5f, 600}},
        {{300, 1000}, {0, 233.3333f, 300, 533.3333f}},
        {{1280, 1024}, {352, 0, 576, 1024}},
        {{1080, 1920}, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        Engine::Input::Reset();
        Engine::VirtualClock clock;
        Engine::TaskScheduler::Current().SetMainThread();
        Engine::TaskScheduler::Current().SetClock(&clock);
        Engine::SimulatedHostSettings settings;
        Engine::SimulatedAdBehaviour behaviour;
        behaviour.fillRate = 1.0;
        behaviour.latencyMs = 0;
        settings.ads.SetAll(behaviour);
        Engine::SimulatedNativeHost host(settings);
        host.SetActivity(Engine::CurrentNativeActivity());
        host.InitializeMessageBridge([](const std::string&, const std::string&) {});
        {
            // Start-up: the game reads the view and puts a 640 x 100 banner at its bottom centre.
            Engine::Display start(Engine::DisplayOptions{.headless = true, .attachToRuntime = false});
            ASSERT_EQ(host.Call("Platform_getViewSize", ""), R"({"width":1080,"height":1920})");
            host.Call("HostAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":0})");
            ASSERT_EQ(host.Call("HostAdsBridgeGetBannerAdSize", "0"), R"({"width":640,"height":100})");
            host.Call("HostBannerAd_load_b", "");
            host.Call("HostBannerAd_setPosition_b", R"({"x":220,"y":1820})");
            host.Call("HostBannerAd_setVisible_b", "true");
        }
        Engine::Display display(Engine::DisplayOptions{
            .width = c.window.width, .height = c.window.height, .headless = true, .attachToRuntime = false});
        const Engine::Rect area = host.Overlay().Area(display.OutputSize());
        EXPECT_NEAR(area.x, c.area.x, 0.01f);
        EXPECT_NEAR(area.y, c.area.y, 0.01f);
        EXPECT_NEAR(area.width, c.area.width, 0.01f);
        EXPECT_NEAR(area.height, c.area.height, 0.01f);

        // The strip: 640 x 100 view pixels at the bottom centre of the area, all of it on the output; a
        // view pixel is a reference unit of the screens.
        const float s = c.area.width / 1080.0f;
        const Engine::Rect strip{c.area.x + 220 * s, c.area.YMax() - 100 * s, 640 * s, 100 * s};
        display.Draw();
        const auto at = [&](float x, float y) { return display.ReadPixel(static_cast<int>(x), static_cast<int>(y)); };
        EXPECT_TRUE(Near(at(strip.x + 2, strip.y + 2), Engine::kAdBannerColour));
        EXPECT_TRUE(Near(at(strip.XMax() - 3, strip.YMax() - 3), Engine::kAdBannerColour));
        EXPECT_FALSE(Near(at(strip.x - 3, strip.y + 2), Engine::kAdBannerColour));
        EXPECT_FALSE(Near(at(strip.XMax() + 2, strip.y + 2), Engine::kAdBannerColour));
        EXPECT_FALSE(Near(at(strip.x + 2, strip.y - 3), Engine::kAdBannerColour));
        // Its whole text is inside it: dark text pixels, none of them in the outer tenths of the strip.
        int text = 0, textNearTheEnds = 0;
        for (int y = static_cast<int>(strip.y) + 1; y < static_cast<int>(strip.YMax()) - 1; ++y)
            for (int x = static_cast<int>(strip.x) + 1; x < static_cast<int>(strip.XMax()) - 1; ++x) {
                const Engine::Color32 p = display.ReadPixel(x, y);
                if (p.r > 120) continue;
                ++text;
                const float fx = (static_cast<float>(x) - strip.x) / strip.width;
                textNearTheEnds += fx < 0.1f || fx > 0.9f ? 1 : 0;
            }
        EXPECT_GT(text, 30);
        EXPECT_EQ(textNearTheEnds, 0);
        // A tap on the strip is a tap on the banner.
        EXPECT_TRUE(host.Overlay().Press(strip.Center(), display.OutputSize()));
        EXPECT_FALSE(host.Overlay().Press({strip.Center().x, strip.y - 4}, display.OutputSize()));

        // A full-screen ad fills the area and hides the bars beside it; its close button is in the area.
        host.Call("AdMobBridgeCreateRewardedAd", "r");
        host.Call("AdMobRewardedAd_load_r", "");
        host.Call("AdMobRewardedAd_show_r", "");
        ASSERT_TRUE(host.Ads().CurrentShow().has_value());
        display.Draw();
        EXPECT_TRUE(Near(at(area.x + 3, area.Center().y), Engine::kAdOverlayColour));
        EXPECT_TRUE(Near(at(area.XMax() - 3, area.YMax() - 3), Engine::kAdOverlayColour));
        if (area.x >= 4) {
            EXPECT_TRUE(Near(at(area.x - 3, area.Center().y), {0, 0, 0, 255}));
        }
        if (area.y >= 4) {
            EXPECT_TRUE(Near(at(area.Center().x, area.y - 3), {0, 0, 0, 255}));
        }
        const Engine::AdOverlayLayout layout = host.Overlay().Layout(display.OutputSize());
        EXPECT_GE(layout.closeButton.x, area.x);
        EXPECT_LE(layout.closeButton.XMax(), area.XMax() + 0.01f);
        EXPECT_GE(layout.closeButton.y, area.y);
        EXPECT_GT(at(layout.closeButton.x + 2, layout.closeButton.y + 2).r, 200);
        if (area.x >= 4) {
            EXPECT_TRUE(host.Overlay().Press({area.x - 3, area.Center().y}, display.OutputSize()));
        }
        EXPECT_TRUE(host.Ads().CurrentShow().has_value());  // a press on the bars neither clicks nor closes
        EXPECT_TRUE(host.Overlay().Press(layout.closeButton.Center(), display.OutputSize()));
        EXPECT_FALSE(host.Ads().CurrentShow().has_value());
        host.WaitUntilIdle();
        Engine::TaskScheduler::Current().Reset();
    }
    Engine::Input::Reset();
}

}  // namespace
