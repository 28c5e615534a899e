// Screens shown without one of their services: each takes that service's null object (or, where the
// absence must change what it does, knows it is absent) and behaves as it always did without it.
#include "game/ui/service_lookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/service_locator.h"
#include "game/ui/level/level_completed_dialog.h"
#include "game/ui/level/level_failed_dialog.h"
#include "game/ui/level/pause_dialog.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/level/revive_dialog.h"
#include "game/ui/menu_dialogs/settings_dialog.h"
#include "game/ui/rewards/reward_dialog.h"
#include "tests/game/ui/level/level_flow_rig.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

// Base for tests that take services away. The fakes stay reachable through `rig.services` after
// leaving the registry, so a test can also prove that nothing got through to them.
class WithoutServices : public ::testing::Test {
protected:
    // Takes the service of T out of the registry for the rest of the test.
    template <class T>
    void Withdraw() {
        // Tests call this before showing a dialog, so the dialog finds the service missing from
        // the start.
        Ovra::ServiceLocator::Exchange<T>(nullptr);
    }
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
};

// Without an ads service every rewarded-ad button of the level dialogs tells the player the ad failed
// and leaves the dialog as it was.
struct AdButtonCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Used twice: to choose which dialog to show, and as its object's name under the canvas.
    const char* dialog;
    // Path below the dialog's "Layer"; it may go more than one level down, as "ChestLayer/Chest"
    // does.
    const char* button;
};

class WithoutAds : public WithoutServices, public ::testing::WithParamInterface<AdButtonCase> {};

TEST_P(WithoutAds, TheAdButtonAnswersThatTheAdFailed) {
    const AdButtonCase& c = GetParam();
    Withdraw<IAdsManager>();
    // Made a std::string so that the comparisons below compare text; on the bare pointers == would
    // compare addresses.
    const std::string dialog = c.dialog;
    if (dialog == "PlayDialog") PlayDialog::Show(rig.canvas);
    if (dialog == "ReviveDialog") {
        ReviveDialog* revive = ReviveDialog::Show(rig.canvas);
        revive->SetCost(100);
        revive->SetTimeLimit(7);
    }
    if (dialog == "LevelCompletedDialog") LevelCompletedDialog::Show(rig.canvas);
    if (dialog == "LevelFailedDialog") LevelFailedDialog::Show(rig.canvas);
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/" + dialog + "/Layer/" + c.button));
    h.Advance(0.3);
    EXPECT_EQ(h.Text("Canvas/InfoDialog/Layer/Content"), "Failed to watch ad");
    // No BlockDialog may stay over the screen, and no wheel may appear as if the ad had been
    // watched.
    EXPECT_EQ(h.Find("Canvas/BlockDialog"), nullptr);
    EXPECT_EQ(h.Find("Canvas/LuckyWheelDialog"), nullptr);
    EXPECT_TRUE(h.IsShown("Canvas/" + dialog));
    // The fake is out of the registry but still counts, so zero shows that the button did not
    // reach it by another way.
    EXPECT_EQ(rig.services.ads->rewardedRequests, 0);
}

// The last argument names each case after its first field, so a failure ends in "/play" or
// "/revive" rather than in an index.
INSTANTIATE_TEST_SUITE_P(Dialogs, WithoutAds,
                         ::testing::Values(AdButtonCase{"play", "PlayDialog", "Shield"},
                                           AdButtonCase{"revive", "ReviveDialog", "Free"},
                                           AdButtonCase{"completed", "LevelCompletedDialog", "ChestLayer/Chest"},
                                           AdButtonCase{"failed", "LevelFailedDialog", "ChestLayer/Chest"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithoutServices, PauseDialogWithoutAudioShowsTheSwitchesOnAndStillLogsThePress) {
    Withdraw<Ovra::IAudioManager>();
    PauseDialog::Show(rig.canvas);
    h.Advance(0.3);
    EXPECT_TRUE(h.IsShown("Canvas/PauseDialog/Layer/Sound/On"));
    EXPECT_FALSE(h.IsShown("Canvas/PauseDialog/Layer/Sound/Off"));
    ASSERT_TRUE(h.Tap("Canvas/PauseDialog/Layer/Sound"));
    // With no service to keep the new state, the switch goes on showing On after the press.
    EXPECT_TRUE(h.IsShown("Canvas/PauseDialog/Layer/Sound/On"));
    // The click is named after the change asked for: the switch showed On, so the press logs
    // "sound_off" although nothing was switched.
    EXPECT_EQ(rig.services.analytics->Clicks(), std::vector<std::string>{"sound_off"});
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 0);
}

TEST_F(WithoutServices, SettingsSwitchesWithoutAudioShowOnAndIgnoreThePress) {
    Withdraw<Ovra::IAudioManager>();
    SettingsDialog::Show(rig.canvas);
    h.Advance(0.3);
    // Counted before the press: unlike the pause dialog, this one must not log a click when audio
    // is absent.
    const std::size_t clicks = rig.services.analytics->Clicks().size();
    EXPECT_TRUE(h.IsShown("Canvas/SettingsDialog/Layer/Music/On"));
    ASSERT_TRUE(h.Tap("Canvas/SettingsDialog/Layer/Music"));
    EXPECT_TRUE(h.IsShown("Canvas/SettingsDialog/Layer/Music/On"));
    EXPECT_FALSE(h.IsShown("Canvas/SettingsDialog/Layer/Music/Off"));
    EXPECT_EQ(rig.services.analytics->Clicks().size(), clicks);
}

TEST_F(WithoutServices, RewardDialogWithoutStoreOrAnalyticsClosesAndCreditsNothing) {
    Withdraw<IStoreManager>();
    Withdraw<Ovra::IAnalyticsManager>();
    RewardDialog* dialog = RewardDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->SetReward({"coin", 50});
    dialog->Show(rig.canvas);
    h.Advance(0.5);
    // Audio was left in place, so the claim sound shows that the dialog opened normally in spite
    // of the two missing services.
    EXPECT_EQ(rig.services.audio->Count(Audio::ClaimGift), 1);
    dialog->OnOkPressed();
    h.Advance(0.5);
    // The claim has no store to credit, but that must not keep the dialog from closing.
    EXPECT_EQ(h.Find("Canvas/RewardDialog"), nullptr);
    EXPECT_TRUE(rig.services.store->balances.empty());
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

// The level scene without ads, store or analytics: no banner strip, and the next level opens
// straight away where an interstitial would be due.
TEST(LevelSceneWithoutServices, PlaysOnWithoutAdsStoreOrAnalytics) {
    Testing::LevelFlowRig rig;
    // All three are withdrawn before StartLevel, so the scene is built without them rather than
    // losing them midway.
    Ovra::ServiceLocator::Exchange<IAdsManager>(nullptr);
    Ovra::ServiceLocator::Exchange<IStoreManager>(nullptr);
    Ovra::ServiceLocator::Exchange<Ovra::IAnalyticsManager>(nullptr);
    LevelScene* scene = rig.StartLevel(2);
    ASSERT_NE(scene, nullptr);
    // Makes sure that level 2 has reached the level from which interstitials are due; otherwise
    // opening level 3 without an ad would prove nothing.
    EXPECT_GE(2, scene->InterstitialLevel());
    // With no banner to show, no height may be kept free for one at the bottom.
    EXPECT_EQ(scene->BottomHeight(), 0);
    scene->View()->StateManager().Complete();
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    ASSERT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/Next"));
    // Level 3 follows level 2 directly, with no ad's answer to wait for.
    EXPECT_NE(rig.WaitForSceneChange(3), nullptr);
    // The withdrawn fake holds no open request, so the scene did not ask it for an ad on the way.
    EXPECT_FALSE(rig.services.ads->HasPending());
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

}  // namespace
}  // namespace Ruskel
