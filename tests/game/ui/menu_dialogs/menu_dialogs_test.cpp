// The dialogs that nothing in the game opens yet, as they behave once shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/url/url_opener.h"
#include "framework/service_locator.h"
#include "game/services/energy_manager.h"
#include "game/services/mission_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/menu_dialogs/feedback_dialog.h"
#include "game/ui/menu_dialogs/feedback_sender.h"
#include "game/ui/menu_dialogs/mission_dialog.h"
#include "game/ui/menu_dialogs/mission_task_view.h"
#include "game/ui/menu_dialogs/rate_dialog.h"
#include "game/ui/menu_dialogs/refill_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "tests/game/ui/game_rig.h"
#include "tests/support/local_http_server.h"

namespace Ruskel {
namespace {

// Runs against the real menu scene, with dialogs put straight on its canvas and opened addresses
// collected in a list instead of leaving the game.
class MenuDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.StartGame(0));
        canvas = Engine::SceneManager::FindObjectOfType<MenuScene>()->canvas;
        ASSERT_NE(canvas, nullptr);
        // The callback captures the fixture, so TearDown has to remove it before the fixture dies;
        // otherwise a later test would write into a destroyed list. Returning true reports the
        // address as opened.
        Engine::UrlOpener::Override([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Engine::UrlOpener::Override(nullptr); }
    // Works for a dialog type with a static Create and a Show that takes a canvas. The half second
    // lets the dialog finish opening before the test taps it. The returned pointer is only
    // borrowed, so do not rely on it once the dialog has closed.
    template <class D>
    D* Show() {
        D* dialog = D::Create();
        dialog->Show(*canvas);
        rig.Harness().Advance(0.5);
        return dialog;
    }

    Testing::GameRig rig;
    Engine::Canvas* canvas = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MenuDialogsTest, RateThreeStarsLeadsToFeedbackAndFiveToTheStorePage) {
    auto* rate = Show<RateDialog>();
    EXPECT_EQ(rig.analytics->screens.back(), "rate_dialog");
    rate->OnRatePressed();  // no star chosen: only the tap
    EXPECT_FALSE(rate->IsHiding());
    ASSERT_TRUE(rig.Harness().Tap("Canvas/rate_dialog/Background/Star2"));
    // Stars count from zero, so Star2 is the third star and a rating of 2 means three stars. Stars
    // 0 to 2 must then be yellow, 3 and 4 black.
    EXPECT_EQ(rate->Rate(), 2);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rate->rateStars[i]->GetSprite().Name(), i <= 2 ? rate->yellowStar.Name() : rate->blackStar.Name()) << i;
    }
    ASSERT_TRUE(rig.Harness().Tap("Canvas/rate_dialog/Background/Rate"));
    // Time for the rating dialog to close and the feedback dialog to take its place.
    rig.Harness().Advance(0.8);
    EXPECT_TRUE(rig.Harness().IsShown("Canvas/feedback_dialog"));
    EXPECT_FALSE(rig.Harness().IsShown("Canvas/rate_dialog"));
    EXPECT_TRUE(opened.empty());

    // A second dialog, since the first has closed. The feedback dialog is still open, and calling
    // the handlers directly does not depend on which dialog lies on top. Index 4 is the fifth
    // star, and the address is expected at once, without advancing time.
    auto* five = Show<RateDialog>();
    five->OnRateStarPressed(five->rateStars[4]);
    five->OnRatePressed();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.ovra.quorvane"}));
}

TEST_F(MenuDialogsTest, FeedbackSendsATextButNotABlankOne) {
    Engine::Testing::LocalHttpServer server;
    // Set before the first submit, so that a blank text sent by mistake would reach this server
    // and be noticed.
    setenv("RUSKEL_FEEDBACK_ENDPOINT", server.Base().c_str(), 1);
    auto* feedback = Show<FeedbackDialog>();
    EXPECT_EQ(rig.analytics->screens.back(), "feedback_dialog");
    ASSERT_TRUE(rig.Harness().Tap("Canvas/feedback_dialog/Background/Input"));
    rig.Harness().Type("   ");
    feedback->OnSubmitPressed();
    // Waits for pending sends first; without it the empty list could just mean that a request was
    // still on its way.
    FeedbackSender::Flush();
    EXPECT_TRUE(server.Lines().empty());
    EXPECT_FALSE(feedback->IsHiding());
    // Typing adds to the three spaces already in the field. They are sent as %20%20%20, which
    // shows that the text is tested for blankness but not trimmed.
    rig.Harness().Type("more levels");
    feedback->OnSubmitPressed();
    ASSERT_TRUE(server.WaitFor(1));
    FeedbackSender::Flush();
    unsetenv("RUSKEL_FEEDBACK_ENDPOINT");
    EXPECT_EQ(server.Lines()[0],
              "GET /sendFeedback?name=$Quorvane&feedback=$%20%20%20more%20levels&star=$0&platform=$android HTTP/1.1");
    // Checked before time advances again, while the closing dialog still exists.
    EXPECT_TRUE(feedback->IsHiding());
}

TEST_F(MenuDialogsTest, RefillGrantsEnergyOnlyForAWatchedAdAndRefillsForCoins) {
    auto energy = Ovra::ServiceLocator::Resolve<IEnergyManager>();
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    // Brings the energy to exactly zero, whatever the game started with, so the counts below are
    // absolute.
    energy->AddEnergy(-energy->GetEnergy());
    auto* refill = Show<RefillDialog>();
    EXPECT_EQ(rig.Harness().Text("Canvas/refill_dialog/Background/Full/Price"),
              std::to_string(energy->GetPriceFullEnergy()));
    // Queues one failed answer for the next ad only. The second tap finds the queue empty and gets
    // the rig's default, a watched ad, which grants one energy.
    rig.ads->rewardedAnswers.push_back({false, "Canceled"});
    ASSERT_TRUE(rig.Harness().Tap("Canvas/refill_dialog/Background/Free"));
    rig.Harness().Advance(0.1);
    EXPECT_EQ(energy->GetEnergy(), 0);
    EXPECT_FALSE(rig.Harness().IsShown("Canvas/InfoDialog"));  // a failure shows nothing here
    ASSERT_TRUE(rig.Harness().Tap("Canvas/refill_dialog/Background/Free"));
    rig.Harness().Advance(0.1);
    EXPECT_EQ(energy->GetEnergy(), 1);

    // Takes the earned energy back, so the refill below starts from zero again.
    energy->AddEnergy(-1);
    ASSERT_TRUE(rig.Harness().Tap("Canvas/refill_dialog/Background/Full"));  // no coins: the shop
    rig.Harness().Advance(0.3);
    auto* shop = Engine::SceneManager::FindObjectOfType<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Tab(), ShopTab::Chest);
    shop->Hide();
    rig.Harness().Advance(0.3);
    // Adds exactly the price; the balance of 0 afterwards shows that the full price was taken and
    // that there were no coins before.
    store->AddBalance("coin", energy->GetPriceFullEnergy());
    refill->OnGetFullEnergyPressed(nullptr);
    EXPECT_EQ(store->GetBalance("coin"), 0);
    EXPECT_EQ(energy->GetEnergy(), energy->GetMaxEnergy());
    EXPECT_TRUE(refill->IsHiding());
}

TEST_F(MenuDialogsTest, MissionProgressClaimsAndIcons) {
    EXPECT_EQ(MissionTaskView::TaskIconPath("open_chest"), "Images/Icon/normal_chest");
    EXPECT_EQ(MissionTaskView::TaskIconPath("three_star"), "Images/Icon/missions/complete_level_3star");
    // An unknown action gives the bare folder, with no icon name after it.
    EXPECT_EQ(MissionTaskView::TaskIconPath("no_such_action"), "Images/Icon/");

    auto missions = Ovra::ServiceLocator::Resolve<IMissionManager>();
    auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();
    auto* dialog = Show<MissionDialog>();
    EXPECT_EQ(rig.analytics->screens.back(), "mission_dialog");
    const Mission& mission = missions->GetCurrentMission();
    ASSERT_EQ(mission.tasks.size(), 3u);
    // The count is taken from the dialog, as the current mission may already have finished tasks
    // at the start.
    EXPECT_EQ(rig.Harness().Text("Canvas/mission_dialog/Background/Count"), std::to_string(dialog->FinishedTasks()) + "/3");

    // Skip the first task with a watched ad: it is claimed and its reward credited at once.
    const int before = store->GetBalance(mission.tasks[0].rewards.empty() ? "coin" : mission.tasks[0].rewards[0].name);
    // No answer is queued, so the ad counts as watched.
    dialog->taskViews[0]->OnButtonPressed();
    rig.Harness().Advance(0.1);
    EXPECT_TRUE(missions->GetCurrentMission().tasks[0].claimed);
    if (!mission.tasks[0].rewards.empty()) {
        EXPECT_EQ(store->GetBalance(mission.tasks[0].rewards[0].name), before + mission.tasks[0].rewards[0].count);
    }
    // Claim-all does nothing with fewer than three finished tasks.
    if (dialog->FinishedTasks() < 3) {
        dialog->OnButtonPressed();
        EXPECT_FALSE(missions->GetCurrentMission().claimed);
    }
    // A failed ad skips nothing.
    rig.ads->rewardedAnswers.push_back({false, "No ad"});
    dialog->taskViews[1]->OnButtonPressed();
    rig.Harness().Advance(0.1);
    // A finished task is claimed by the press itself, without needing the ad, so the expected
    // result depends on its progress: at 2 of 5 it stays unclaimed, at 5 of 5 it is claimed.
    EXPECT_EQ(missions->GetCurrentMission().tasks[1].claimed, mission.tasks[1].progress >= mission.tasks[1].value);
    dialog->taskViews[1]->OnButtonPressed();
    dialog->taskViews[2]->OnButtonPressed();
    rig.Harness().Advance(0.1);
    EXPECT_EQ(dialog->FinishedTasks(), 3);
    EXPECT_EQ(rig.Harness().Text("Canvas/mission_dialog/Background/Count"), "3/3");
    // With all three tasks finished, the same press that did nothing earlier claims the mission,
    // and the button is disabled so it cannot be claimed twice.
    dialog->OnButtonPressed();
    EXPECT_TRUE(missions->GetCurrentMission().claimed);
    EXPECT_FALSE(dialog->button->Interactable());
}

}  // namespace
}  // namespace Ruskel
