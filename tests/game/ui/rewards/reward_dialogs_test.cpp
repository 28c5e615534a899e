/*
 * Follows the wheel, the reward dialog and the chest dialog from a draw or a tap to the credited
 * balance. Draws come from a queue, the services are fakes, and time moves only when a test
 * advances the harness, so positions and balances can be compared with exact figures. The main
 * concern is the moment of the credit: at the end of the spin or on early destruction for the
 * wheel, on the OK press for the other two. Tests therefore read the balance on both sides of that
 * moment and again after closing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/services/chest_manager.h"
#include "game/ui/rewards/lucky_wheel_dialog.h"
#include "game/ui/rewards/open_chest_dialog.h"
#include "game/ui/rewards/reward_dialog.h"
#include "game/ui/rewards/reward_layer.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

struct DrawCase {
    int draw;
    int index;
};

class LuckyWheelDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(LuckyWheelDraw, ChoosesTheSegmentOfTheDraw) {
    EXPECT_EQ(LuckyWheelDialog::SelectIndex(GetParam().draw), GetParam().index) << "draw " << GetParam().draw;
}

// Segments are not handed out in rising runs: draw 9 gives segment 4, while draw 10 goes back to
// 1. These cases pin single draws, which the totals of the next test could not tell apart.
INSTANTIATE_TEST_SUITE_P(Draws, LuckyWheelDraw,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{9, 4}, DrawCase{10, 1}, DrawCase{11, 2},
                                           DrawCase{47, 7}));

TEST(LuckyWheel, TheFortyEightDrawsKeepTheDocumentedDistribution) {
    std::vector<int> perIndex(LuckyWheelDialog::kSegments, 0);
    std::map<int, int> perPrize;
    for (int r = 0; r < 48; ++r) {
        const int index = LuckyWheelDialog::SelectIndex(r);
        // ASSERT rather than EXPECT: an index out of range has to end the test before it is used
        // on the vectors below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, LuckyWheelDialog::kSegments);
        ++perIndex[static_cast<std::size_t>(index)];
        ++perPrize[LuckyWheelDialog::kRewards[static_cast<std::size_t>(index)]];
    }
    // Both tallies add up to 48. Segment 0 comes up once in 48 draws and segment 7 ten times;
    // grouped by prize, 100 coins come up in 9 of 48.
    EXPECT_EQ(perIndex, (std::vector<int>{1, 2, 4, 7, 8, 7, 9, 10}));
    EXPECT_EQ(perPrize, (std::map<int, int>{{10, 22}, {25, 17}, {100, 9}}));
}

class LuckyWheelDialogTest : public ::testing::Test {
protected:
    // Shows the wheel with the draws given in order (the segment draw, then the angle draw).
    LuckyWheelDialog* Show(std::vector<int> draws) {
        // The callback can be set after Show because the wheel makes its draws later, while time
        // advances.
        LuckyWheelDialog* wheel = LuckyWheelDialog::Show(rig.canvas);
        // Held by a shared pointer, so a copy of the callback goes on with the same queue instead
        // of starting over.
        auto queue = std::make_shared<std::vector<int>>(std::move(draws));
        wheel->Random = [queue, this](int lo, int hi) {
            ranges.push_back({lo, hi});
            // Once the queue is empty the lower bound is answered, which keeps an unplanned draw
            // within its range.
            const int v = queue->empty() ? lo : queue->front();
            if (!queue->empty()) queue->erase(queue->begin());
            return v;
        };
        return wheel;
    }
    int Coins() { return rig.services.store->balances["coin"]; }

    // Declared before `h`, which is a reference into it; members are initialised in the order of
    // declaration.
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(LuckyWheelDialogTest, SpinsAfterTheOpeningAndCreditsThePrizeAfterThreeSeconds) {
    LuckyWheelDialog* wheel = Show({5, 17});  // 5: segment 3 (25 coins)
    EXPECT_EQ(h.Text("Canvas/LuckyWheelDialog/Layer/Panel/Item1"), "100");
    h.Advance(0.3);
    ASSERT_EQ(wheel->Index(), 3);
    // The upper bounds are exclusive: segment draws run from 0 to 47 and the extra angle from 10
    // to 34. With segments 45 degrees wide, that keeps the stop at least 10 degrees from either
    // edge.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 48}, {10, 35}}));
    EXPECT_EQ(wheel->Angle(), 3 * 45 + 17);
    EXPECT_FALSE(h.IsShown("Canvas/LuckyWheelDialog/Layer/FinishLayer"));
    // 3.1 s have now passed: the three seconds count from the end of the opening, so the prize is
    // still out. The next 0.3 s go past it.
    h.Advance(2.8);
    EXPECT_EQ(Coins(), 0);
    h.Advance(0.3);
    EXPECT_EQ(Coins(), 25);
    // Five full turns (1800 degrees) less the stopping angle, 3 * 45 + 17 = 152.
    EXPECT_NEAR(wheel->PanelRotation(), 1800 - 152, 0.01);
    EXPECT_TRUE(h.IsShown("Canvas/LuckyWheelDialog/Layer/FinishLayer"));
    ASSERT_TRUE(h.Tap("Canvas/LuckyWheelDialog/Layer/FinishLayer/Ok"));
    h.Advance(0.3);
    EXPECT_EQ(h.Find("Canvas/LuckyWheelDialog"), nullptr);
    // OK only closes the dialog; the credit came with the end of the spin and must not be
    // repeated.
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(rig.services.analytics->Clicks(), std::vector<std::string>{"ok"});
}

TEST_F(LuckyWheelDialogTest, TheFinalTurnBringsTheChosenSegmentUnderThePointer) {
    // The two ends of the extra angle's range: 135 + 10 = 145 and 135 + 34 = 169, the figures in
    // the bounds below.
    for (int extra : {10, 34}) {
        LuckyWheelDialog* wheel = Show({5, extra});
        h.Advance(3.5);
        const float turn = wheel->PanelRotation();
        EXPECT_GE(turn, 1800 - 169 - 0.01f);
        EXPECT_LE(turn, 1800 - 145 + 0.01f);
        // Segment 3 spans 135..180 degrees from the pointer: the turn brings a point inside it to 0.
        const float pointer = std::fmod(3 * 45 + extra + turn, 360.0f);
        EXPECT_NEAR(pointer, 0, 0.01);
        // Clears this wheel away before the next pass shows another on the same canvas.
        Engine::Object::Destroy(&wheel->GetObject());
        h.Frame();
    }
}

TEST_F(LuckyWheelDialogTest, ClosedMidSpinStillCreditsThePrizeOnce) {
    LuckyWheelDialog* wheel = Show({0, 10});  // segment 0: 10 coins
    h.Advance(1.0);
    // The prize has to be chosen already, or there would be nothing to credit on destruction.
    ASSERT_TRUE(wheel->Index().has_value());
    Engine::Object::Destroy(&wheel->GetObject());
    // Longer than the rest of the spin, so a credit still made by its timer would show as 20
    // coins.
    h.Advance(4);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(LuckyWheelDialogTest, PressingOkDuringTheOpeningDoesNothing) {
    LuckyWheelDialog* wheel = Show({0, 10});
    // Called directly and before any time has passed, so the press is certain to fall within the
    // opening.
    wheel->OnOkButtonPressed();
    h.Advance(0.1);
    EXPECT_NE(h.Find("Canvas/LuckyWheelDialog"), nullptr);
    EXPECT_TRUE(rig.services.analytics->Clicks().empty());
}

TEST(RewardLayerIcons, CoinAndShieldHaveTheirIconsOtherNamesAreUsedAsTheyAre) {
    EXPECT_EQ(RewardLayer::IconName("coin"), "icon_coin");
    EXPECT_EQ(RewardLayer::IconName("shield"), "icon_shield");
    EXPECT_EQ(RewardLayer::IconName("golden_chest"), "golden_chest");
}

TEST(RewardDialogTest, TheRewardIsCreditedWhenClaimedNotWhenTheDialogHasHidden) {
    ScreenRig rig{{.drawEveryFrame = false}};
    RewardDialog* dialog = RewardDialog::Create();
    dialog->SetReward({"coin", 50});
    dialog->Show(rig.canvas);
    rig.harness.Advance(0.5);
    EXPECT_EQ(rig.services.analytics->screens, std::vector<std::string>{"reward_dialog"});
    EXPECT_EQ(rig.services.audio->Count(Audio::ClaimGift), 1);
    dialog->OnOkPressed();
    // Claimed: credited at once, before the closing animation ends.
    EXPECT_EQ(rig.services.store->balances["coin"], 50);
    rig.harness.Advance(0.5);
    EXPECT_EQ(rig.services.store->balances["coin"], 50);
    // Closing also takes the dialog's name off the list of current screens.
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

TEST(RewardDialogTest, WithoutARewardNothingIsCredited) {
    ScreenRig rig{{.drawEveryFrame = false}};
    RewardDialog* dialog = RewardDialog::Create();
    dialog->Show(rig.canvas);
    rig.harness.Advance(0.5);
    dialog->OnCancelPressed();
    rig.harness.Advance(0.5);
    // Compares the whole map, since reading balances["coin"] would itself add an entry of zero.
    EXPECT_TRUE(rig.services.store->balances.empty());
}

// A chest service that answers whatever `reward` holds, nothing by default, and counts how often
// it is asked. The count shows whether a dialog takes its reward more than once.
class FixedChests final : public IChestManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    std::optional<RewardItem> ReceiveReward(const Chest&) override {
        ++received;
        return reward;
    }
    const std::vector<Chest>& GetChests() const override { return chests; }
    std::int64_t GetRemainingTimeFreeChest() const override { return 0; }
    void ReceiveFreeChest() override {}
    void UpdateFreeChestTime(std::int64_t) override {}
    std::optional<RewardItem> reward;
    int received = 0;
    std::vector<Chest> chests;
};

// The chest jumps in from down-left: it starts 250 to the left of and 100 below its place.
TEST(OpenChestDialogTest, TheChestJumpsInFromBelowLeftOfItsPlace) {
    ScreenRig rig{{.drawEveryFrame = false}};
    // Registered before SetChest, because that call already asks the service for the reward.
    Ovra::ServiceLocator::Provide<IChestManager>(std::make_shared<FixedChests>());
    OpenChestDialog* dialog = OpenChestDialog::Create();
    dialog->SetChest(Chest{.name = "Golden Chest"});
    dialog->Show(rig.canvas);
    auto* chest = rig.harness.Find("Canvas/open_chest_dialog/Background/Chest");
    ASSERT_NE(chest, nullptr);
    auto* rect = chest->GetComponent<Engine::RectTransform>();
    // Read before the first frame, while the chest still stands at its final place; the first
    // frame moves it to the start of the jump.
    const Engine::Vec2 place = rect->AnchoredPosition();
    rig.harness.Frame();
    const Engine::Vec2 start = rect->AnchoredPosition();
    // The limits of 200 and 80 are looser than the offsets of 250 and 100, leaving room for
    // movement within the first frame.
    EXPECT_LT(start.x, place.x - 200);
    EXPECT_GT(start.y, place.y + 80);  // below: the UI's y runs downwards
    rig.harness.Advance(0.6);
    EXPECT_NEAR(rect->AnchoredPosition().x, place.x, 0.01);
    EXPECT_NEAR(rect->AnchoredPosition().y, place.y, 0.01);
}

TEST(OpenChestDialogTest, TwoTapsOpenTheChestAndShowOkAndOkCreditsOnce) {
    ScreenRig rig{{.drawEveryFrame = false}};
    auto chests = std::make_shared<FixedChests>();
    chests->reward = RewardItem{"coin", 120};
    Ovra::ServiceLocator::Provide<IChestManager>(chests);
    OpenChestDialog* dialog = OpenChestDialog::Create();
    dialog->SetChest(Chest{.name = "Golden Chest"});
    // The reward is taken by SetChest, before the dialog is shown, and held until OK.
    EXPECT_EQ(chests->received, 1);
    dialog->Show(rig.canvas);
    rig.harness.Advance(0.6);
    EXPECT_EQ(rig.services.analytics->screens, std::vector<std::string>{"open_chest_dialog"});
    rig.harness.TapAt({270, 200});
    EXPECT_EQ(dialog->Step(), 1);
    rig.harness.TapAt({270, 200});  // during the opening pulses: OK appears already
    EXPECT_TRUE(rig.harness.IsShown("Canvas/open_chest_dialog/Background/Ok"));
    rig.harness.TapAt({270, 200});
    // Three taps, yet the step is 2: tapping on does not count any further.
    EXPECT_EQ(dialog->Step(), 2);
    rig.harness.Advance(1.7);
    EXPECT_TRUE(rig.harness.IsShown("Canvas/open_chest_dialog/Background/RewardContainer"));
    EXPECT_EQ(rig.services.audio->Count(Audio::ClaimGift), 1);
    // Having the reward on view credits nothing yet; that waits for the OK press.
    EXPECT_TRUE(rig.services.store->balances.empty());
    dialog->OnOkPressed();
    EXPECT_EQ(rig.services.store->balances["coin"], 120);
    rig.harness.Advance(0.5);
    EXPECT_EQ(rig.services.store->balances["coin"], 120);
    EXPECT_EQ(rig.harness.Find("Canvas/open_chest_dialog"), nullptr);
    // The display name becomes a file name in lower case, with an underscore for the space.
    EXPECT_EQ(OpenChestDialog::ChestSpritePath("Golden Chest"), "Images/Icon/golden_chest");
}

}  // namespace
}  // namespace Ruskel
