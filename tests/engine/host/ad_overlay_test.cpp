#include "engine/host/ad_overlay.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/simulated_native_host.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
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
    const Engine::AdOverlayLayout layout = Engine::LayoutAdOverlay({540, 960});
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
    const Engine::AdOverlayLayout layout = Engine::LayoutAdOverlay({540, 960});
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

TEST_F(AdOverlayTest, ABannerIsDrawnAtItsGeometryAndTakesItsTaps) {
    host_->Call("HostAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":0})");
    host_->Call("HostBannerAd_load_b", "");
    host_->Call("HostBannerAd_setPosition_b", R"({"x":110,"y":900})");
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

}  // namespace
