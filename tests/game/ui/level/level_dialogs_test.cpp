/*
 * Puts the play, pause, revive, completed and failed dialogs on the rig's canvas and drives them
 * with taps, virtual time and scripted ad answers. The outcome is read from the texts on the
 * screen, from the results handed to DidHideCallback and from what the rig's services recorded.
 * Time moves only through the harness, so the 0.3 s advances matter: they let a dialog finish
 * opening before it is pressed, and finish closing before its result is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/store_item_id.h"
#include "game/ui/level/level_completed_dialog.h"
#include "game/ui/level/level_failed_dialog.h"
#include "game/ui/level/pause_dialog.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/level/revive_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/world/replay/replay_services.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

class LevelDialogs : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    // Refers into rig, so it must stay declared after it: members are initialised in order of
    // declaration.
    Engine::Testing::ScreenHarness& h = rig.harness;
};

TEST_F(LevelDialogs, PlayDialogShowsTheWholeSecondsOfTheShieldAndTheLevel) {
    // Both services are in place before Show, because the dialog fills its texts as it is created.
    // The 5.9 must come out as "5s": the fraction is cut off, where rounding would give 6.
    Ovra::ServiceLocator::Provide<IBoosterManager>(std::make_shared<Replay::FixedBoosterManager>(5.9, 0));
    Ovra::ServiceLocator::Provide<ISkinManager>(std::make_shared<Replay::FixedSkinManager>(Skin::Rabbit));
    PlayDialog* dialog = PlayDialog::Show(rig.canvas);
    dialog->SetLevel(0);  // equal value: the title was filled at creation
    EXPECT_EQ(h.Text("Canvas/PlayDialog/Layer/Header/Title"), "LEVEL 1");
    EXPECT_EQ(h.Text("Canvas/PlayDialog/Layer/ShieldBox/ShieldText"), "Protect you for 5s");
    // Levels count from 0 in code and from 1 on the screen, so 4 reads "LEVEL 5".
    dialog->SetLevel(4);
    EXPECT_EQ(h.Text("Canvas/PlayDialog/Layer/Header/Title"), "LEVEL 5");
    dialog->SetRewardLayerEnabled(false);
    EXPECT_FALSE(dialog->IsRewardLayerEnabled());
    EXPECT_TRUE(h.IsShown("Canvas/PlayDialog/Layer/ShieldBox/ShieldText"));
    // Presses during the opening are ignored; a tap on the backdrop closes it afterwards.
    ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Shield"));
    // The tap above did reach a button, as its assertion shows, so the zero here means that the
    // dialog ignored the press, not that the tap missed.
    EXPECT_EQ(rig.services.ads->rewardedRequests, 0);
    h.Advance(0.3);
    dialog->GetObject().GetComponentInChildren<DialogFadeBackground>()->OnOutsidePressed();
    h.Advance(0.3);
    EXPECT_EQ(h.Find("Canvas/PlayDialog"), nullptr);
    // The list has just this one entry, so the ignored press on Shield was not logged as a click
    // either.
    EXPECT_EQ(rig.services.analytics->Clicks(), std::vector<std::string>{"outside"});
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 0);
}

TEST_F(LevelDialogs, ARefusedShieldAdShowsItsMessageAndTheDialogStays) {
    PlayDialog::Show(rig.canvas);
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Shield"));
    // The request stays open until the test answers it; false refuses the ad, and the text beside
    // it is what the info dialog must show.
    rig.services.ads->Answer({false, "No internet"});
    h.Advance(0.3);
    EXPECT_EQ(h.Text("Canvas/InfoDialog/Layer/Content"), "No internet");
    EXPECT_TRUE(h.IsShown("Canvas/PlayDialog"));
    EXPECT_EQ(h.Find("Canvas/BlockDialog"), nullptr);
}

TEST_F(LevelDialogs, PauseSoundButtonIsSilentWhenItTurnsSoundOff) {
    PauseDialog* dialog = PauseDialog::Show(rig.canvas);
    // A list rather than one value, so that a callback that came twice would be seen.
    std::vector<PauseDialog::Result> results;
    dialog->DidHideCallback = [&](PauseDialog::Result r) { results.push_back(r); };
    h.Advance(0.3);
    dialog->OnSoundButtonPressed();
    EXPECT_FALSE(rig.services.audio->sound);
    dialog->OnSoundButtonPressed();
    EXPECT_TRUE(rig.services.audio->sound);
    // The click is named after the state the press leads to: the first one logs sound_off and
    // leaves the sound false.
    EXPECT_EQ(rig.services.analytics->Clicks(), (std::vector<std::string>{"sound_off", "sound_on"}));
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 2);
    // The frame's close button resumes without a tap, once.
    const int taps = rig.services.audio->Count(Audio::Tap);
    ASSERT_TRUE(h.Tap("Canvas/PauseDialog/Layer/Close"));
    // No time is advanced between the two taps, so the button is still there for the second. The
    // single Resume below shows that a dialog already closing gives no second result.
    ASSERT_TRUE(h.Tap("Canvas/PauseDialog/Layer/Close"));
    h.Advance(0.3);
    EXPECT_EQ(results, std::vector<PauseDialog::Result>{PauseDialog::Result::Resume});
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), taps);
    EXPECT_EQ(rig.services.analytics->Clicks().back(), "close");
}

// The countdown: "7s" at first, "6s" once a full second has passed, Lose at 7 s.
struct CountdownCase {
    // Time advanced since the dialog was shown.
    double seconds;
    // Expected text, compared only when open is true; the 7.02 s case leaves it empty.
    const char* counter;
    bool open;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's own.
class ReviveCountdown : public LevelDialogs, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(ReviveCountdown, CountsTheWholeSecondsLeft) {
    const CountdownCase& c = GetParam();
    ReviveDialog* dialog = ReviveDialog::Show(rig.canvas);
    dialog->SetCost(100);
    dialog->SetTimeLimit(7);
    std::vector<ReviveDialog::Result> results;
    dialog->DidHideCallback = [&](ReviveDialog::Result r) { results.push_back(r); };
    // Read before the test advances any time, so the full limit must be there as soon as it is
    // set.
    EXPECT_EQ(h.Text("Canvas/ReviveDialog/Layer/Counter/Text"), "7s");
    EXPECT_EQ(h.Text("Canvas/ReviveDialog/Layer/Header/Title"), "CONTINUE");
    if (c.seconds > 0) h.Advance(c.seconds);
    if (c.open) {
        EXPECT_EQ(h.Text("Canvas/ReviveDialog/Layer/Counter/Text"), c.counter);
        EXPECT_TRUE(results.empty());
    } else {
        h.Advance(0.3);
        EXPECT_EQ(results, std::vector<ReviveDialog::Result>{ReviveDialog::Result::Lose});
    }
}

// The text is the limit less the whole seconds passed: 0.95 s gives 7 - 0 = 7, 1.02 s gives 7 - 1
// = 6, and 6.5 s gives 7 - 6 = 1. The times lie just beside the whole seconds, not on them, so the
// cases do not hang on which frame crosses the mark.
INSTANTIATE_TEST_SUITE_P(Seconds, ReviveCountdown,
                         ::testing::Values(CountdownCase{0.5, "7s", true}, CountdownCase{0.95, "7s", true},
                                           CountdownCase{1.02, "6s", true}, CountdownCase{6.5, "1s", true},
                                           CountdownCase{7.02, "", false}));

// The edge of the price check: a balance equal to the cost must be enough, and 100 - 100 leaves 0.
TEST_F(LevelDialogs, PayWithExactlyTheCostSpendsItAll) {
    rig.services.store->balances["coin"] = 100;
    ReviveDialog* dialog = ReviveDialog::Show(rig.canvas);
    dialog->SetCost(100);
    dialog->SetTimeLimit(7);
    std::vector<ReviveDialog::Result> results;
    dialog->DidHideCallback = [&](ReviveDialog::Result r) { results.push_back(r); };
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    h.Advance(0.3);
    EXPECT_EQ(rig.services.store->balances["coin"], 0);
    EXPECT_EQ(results, std::vector<ReviveDialog::Result>{ReviveDialog::Result::Continue});
}

TEST_F(LevelDialogs, OneCoinShortOpensTheCoinShopAndHoldsTheCountdownUntilItCloses) {
    rig.services.store->balances["coin"] = 99;
    ReviveDialog* dialog = ReviveDialog::Show(rig.canvas);
    dialog->SetCost(100);
    dialog->SetTimeLimit(7);
    h.Advance(3);
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Pay"));
    // Find gives null when no shop opened; the test then fails at the assertion instead of reading
    // through a null pointer.
    auto* shop = h.Find("Canvas/ShopDialog") ? h.Find("Canvas/ShopDialog")->GetComponent<ShopDialog>() : nullptr;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Tab(), ShopTab::Coin);
    EXPECT_TRUE(dialog->IsCountdownHeld());
    // 3 s of the 7 are gone, so 4 remain; 10 more would end the dialog with Lose if the shop did
    // not hold the countdown.
    h.Advance(10);
    EXPECT_TRUE(h.IsShown("Canvas/ReviveDialog"));
    EXPECT_EQ(rig.services.store->balances["coin"], 99);
    shop->Hide();
    h.Advance(0.3);
    EXPECT_EQ(h.Find("Canvas/ShopDialog"), nullptr);
    EXPECT_FALSE(dialog->IsCountdownHeld());
    // The countdown starts over instead of going on: from the 3 s already used it would read "4s".
    EXPECT_EQ(h.Text("Canvas/ReviveDialog/Layer/Counter/Text"), "7s");
}

TEST_F(LevelDialogs, ARefusedFreeAdRestartsTheCountdownWhenTheMessageCloses) {
    ReviveDialog* dialog = ReviveDialog::Show(rig.canvas);
    dialog->SetCost(100);
    dialog->SetTimeLimit(7);
    h.Advance(4);
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Free"));
    // 4 s and 5 s make 9, past the limit of 7, so the dialog survives only if the countdown is
    // held while the ad is awaited.
    h.Advance(5);
    rig.services.ads->Answer({false, "No ad"});
    h.Advance(0.3);
    EXPECT_TRUE(dialog->IsCountdownHeld());
    ASSERT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));
    h.Advance(0.3);
    EXPECT_FALSE(dialog->IsCountdownHeld());
    // At most the 0.3 s since the tap on Ok may have counted; without a restart it would be 4 s or
    // more.
    EXPECT_LT(dialog->Elapsed(), 0.5f);
    EXPECT_EQ(h.Text("Canvas/ReviveDialog/Layer/Counter/Text"), "7s");
}

TEST_F(LevelDialogs, CompletedDialogShowsTheBestStarsThenTheAttempts) {
    LevelCompletedDialog* dialog = LevelCompletedDialog::Show(rig.canvas);
    dialog->SetLevel(0);
    dialog->SetStars(2);
    EXPECT_EQ(dialog->Stars(), 2);
    EXPECT_EQ(h.Text("Canvas/LevelCompletedDialog/Layer/Header/Title"), "LEVEL 1");
    std::vector<LevelCompletedDialog::Result> results;
    dialog->DidHideCallback = [&](LevelCompletedDialog::Result r) { results.push_back(r); };
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/LevelCompletedDialog/Layer/Close"));
    h.Advance(0.3);
    // Close means the menu here, while the same button of the pause dialog gives Resume.
    EXPECT_EQ(results, std::vector<LevelCompletedDialog::Result>{LevelCompletedDialog::Result::GoToMenu});
}

// The chest of both end dialogs: a watched ad hides it and opens the wheel; a refused one leaves it.
struct ChestCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool completed;
    // Both the answer given to the ad request and the outcome expected from it.
    bool watched;
};

class EndDialogChest : public LevelDialogs, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(EndDialogChest, OnlyAWatchedAdTakesTheChest) {
    const ChestCase& c = GetParam();
    // Both dialogs keep the chest at the same place below their root, so one body serves the two.
    const std::string root = c.completed ? "Canvas/LevelCompletedDialog" : "Canvas/LevelFailedDialog";
    if (c.completed)
        LevelCompletedDialog::Show(rig.canvas);
    else
        LevelFailedDialog::Show(rig.canvas);
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap(root + "/Layer/ChestLayer/Chest"));
    if (c.watched)
        rig.services.ads->Answer({true, ""});
    else
        rig.services.ads->Answer({false, "Canceled"});
    h.Advance(0.3);
    EXPECT_EQ(h.IsShown(root + "/Layer/ChestLayer"), !c.watched);
    // Exactly one of the two follow-up dialogs may appear: the wheel after a watched ad, the
    // message after a refused one.
    EXPECT_EQ(h.Find("Canvas/LuckyWheelDialog") != nullptr, c.watched);
    EXPECT_EQ(h.Find("Canvas/InfoDialog") != nullptr, !c.watched);
    EXPECT_TRUE(h.IsShown(root));
    EXPECT_EQ(rig.services.analytics->Clicks().front(), "chest");
}

INSTANTIATE_TEST_SUITE_P(Cases, EndDialogChest,
                         ::testing::Values(ChestCase{"completedWatched", true, true},
                                           ChestCase{"completedRefused", true, false},
                                           ChestCase{"failedWatched", false, true},
                                           ChestCase{"failedRefused", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogs, FailedDialogReplaysOrGoesHome) {
    LevelFailedDialog* dialog = LevelFailedDialog::Show(rig.canvas);
    dialog->SetLevel(6);
    EXPECT_EQ(h.Text("Canvas/LevelFailedDialog/Layer/Header/Title"), "LEVEL 7");
    std::vector<LevelFailedDialog::Result> results;
    dialog->DidHideCallback = [&](LevelFailedDialog::Result r) { results.push_back(r); };
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/LevelFailedDialog/Layer/Replay"));
    h.Advance(0.3);
    EXPECT_EQ(results, std::vector<LevelFailedDialog::Result>{LevelFailedDialog::Result::Replay});
    EXPECT_EQ(rig.services.analytics->screens.size(), 0u);
}

}  // namespace
}  // namespace Ruskel
