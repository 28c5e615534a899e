#include "game/ui/shop/free_chest_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/scene_manager.h"
#include "framework/data_manager.h"
#include "framework/observer_handle.h"
#include "framework/service_locator.h"
#include "game/services/chest_manager.h"
#include "game/services/logger_manager.h"
#include "game/services/reward_item.h"
#include "game/services/store_manager.h"
#include "game/ui/rewards/open_chest_dialog.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

constexpr const char* kWidget = "Canvas/FreeChest";
constexpr const char* kChestDialog = "Canvas/open_chest_dialog";

TEST(FreeChestItem, CountsDownToTheNextFreeChestEverySecond) {
    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(0));
    auto chests = Ovra::ServiceLocator::Resolve<IChestManager>();
    const char* text = "Canvas/FreeChest/Remaining";
    chests->ReceiveFreeChest();
    const std::int64_t left = chests->GetRemainingTimeFreeChest();
    chests->UpdateFreeChestTime(3605 - left);
    rig.Harness().Advance(1.05);
    EXPECT_EQ(rig.Harness().Text(text), "Next in 01:00:05");
    chests->UpdateFreeChestTime(65 - chests->GetRemainingTimeFreeChest());
    rig.Harness().Advance(1.0);
    EXPECT_EQ(rig.Harness().Text(text), "Next in 01:05");
    chests->UpdateFreeChestTime(-chests->GetRemainingTimeFreeChest());
    rig.Harness().Advance(1.0);
    EXPECT_EQ(rig.Harness().Text(text), "Available Now");
}

// The menu's widget as the start-up builds it: a press while the free chest is available opens it.
class FreeChestFlow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.StartGame(0)); }

    int Taps() {
        int n = 0;
        for (const auto& call : rig.audio->Calls())
            if (call.kind == Engine::RecordingAudioBackend::CallKind::PlaySound && call.path == "Audio/sfx_tap") ++n;
        return n;
    }
    int Balance(const std::string& item) { return Ovra::ServiceLocator::Resolve<IStoreManager>()->GetBalance(item); }
    std::int64_t Remaining() { return Ovra::ServiceLocator::Resolve<IChestManager>()->GetRemainingTimeFreeChest(); }
    OpenChestDialog* ChestDialog() {
        Engine::Object* o = rig.Harness().Find(kChestDialog);
        return o != nullptr ? o->GetComponent<OpenChestDialog>() : nullptr;
    }
    // Taps the widget and answers the reward the chest dialog holds (a free chest always holds one).
    RewardItem OpenTheFreeChest() {
        EXPECT_TRUE(rig.Harness().Tap(kWidget));
        OpenChestDialog* dialog = ChestDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog != nullptr && dialog->Item());
        return dialog != nullptr && dialog->Item() ? *dialog->Item() : RewardItem{"none", 0};
    }
    // The two taps on the chest (open it, show OK) once it has jumped in, then OK: the claim.
    void Claim() {
        auto& h = rig.Harness();
        h.Advance(0.6);
        h.TapAt(h.CenterOf(kChestDialog));
        h.Advance(1.7);
        h.TapAt(h.CenterOf(kChestDialog));
        h.Frame();
        ASSERT_TRUE(h.Tap("Canvas/open_chest_dialog/Background/Ok"));
    }

    Testing::GameRig rig;
};

TEST_F(FreeChestFlow, APressOpensTheChestRestartsTheCooldownAndCreditsTheRewardOnce) {
    auto& h = rig.Harness();
    auto data = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
    ASSERT_EQ(h.Text("Canvas/FreeChest/Remaining"), "Available Now");
    const int taps = Taps();
    const RewardItem reward = OpenTheFreeChest();
    ASSERT_GT(reward.count, 0);
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_EQ(Remaining(), 14400);
    EXPECT_EQ(h.Text("Canvas/FreeChest/Remaining"), "Next in 04:00:00");
    EXPECT_NE(data->GetText("notification_manager").value_or("").find("Chest"), std::string::npos);
    // Credited with the taking of the chest, so a game ended while it is shown loses nothing; the claim
    // credits nothing more.
    EXPECT_EQ(Balance(reward.name), reward.count);
    EXPECT_TRUE(ChestDialog()->IsCredited());
    Claim();
    EXPECT_EQ(Balance(reward.name), reward.count);
    h.Advance(1);
    EXPECT_EQ(h.Find(kChestDialog), nullptr);
    EXPECT_EQ(Balance(reward.name), reward.count);

    // During the cooldown a press does nothing: no sound, no chest.
    const int tapsAfter = Taps();
    ASSERT_TRUE(h.Tap(kWidget));
    h.Advance(0.6);
    EXPECT_EQ(h.Find(kChestDialog), nullptr);
    EXPECT_EQ(Taps(), tapsAfter);
    EXPECT_EQ(Balance(reward.name), reward.count);
}

// A click whose press and release land in one frame opens the dialog; the press that opened it is not
// also the dialog's first tap on the chest (the chest jumps in and waits to be opened).
TEST_F(FreeChestFlow, TheClickThatOpensTheDialogDoesNotAlsoOpenTheChest) {
    auto& h = rig.Harness();
    h.QuickTapAt(h.CenterOf(kWidget));
    OpenChestDialog* dialog = ChestDialog();
    ASSERT_NE(dialog, nullptr);
    h.Advance(2.5);
    EXPECT_EQ(dialog->Step(), 0);
    h.QuickTapAt(h.CenterOf(kChestDialog));
    EXPECT_EQ(dialog->Step(), 1);
}

TEST_F(FreeChestFlow, TheOpenedChestCountsForTheFreeChestMissionTask) {
    std::vector<std::string> logged;
    Ovra::ObserverHandle handle;
    auto logger = Ovra::ServiceLocator::Resolve<ILoggerManager>();
    handle.Bind(*logger).AddObserver({.OnLogged = [&](const std::string& name, int) { logged.push_back(name); }});
    OpenTheFreeChest();
    EXPECT_EQ(logged, std::vector<std::string>{"open_free_chest"});
}

// The game ended at a moment of the flow, then started again on the same data folder: the chest is
// never to be had twice, and its reward is never lost, also when the game ends while the chest is
// still shown (unopened, or opened with the reward on view).
enum class KillMoment { AfterTheChestOpened, WithTheRewardShown, RightAfterTheClaim, AfterTheDialogClosed };

class FreeChestKill : public FreeChestFlow, public ::testing::WithParamInterface<KillMoment> {};

TEST_P(FreeChestKill, NeverGrantsTheChestTwiceNorLosesItsReward) {
    const KillMoment moment = GetParam();
    const RewardItem reward = OpenTheFreeChest();
    ASSERT_GT(reward.count, 0);
    const int claimed = reward.count;
    if (moment == KillMoment::WithTheRewardShown) {
        auto& h = rig.Harness();
        h.Advance(0.6);
        h.TapAt(h.CenterOf(kChestDialog));
        h.Advance(1.7);
        ASSERT_TRUE(h.IsShown("Canvas/open_chest_dialog/Background/RewardContainer"));
    } else if (moment != KillMoment::AfterTheChestOpened) {
        Claim();
    }
    if (moment == KillMoment::AfterTheDialogClosed) rig.Harness().Advance(1);
    ASSERT_TRUE(rig.Restart());
    EXPECT_GT(Remaining(), 0) << "the free chest is to be had again";
    EXPECT_EQ(Balance(reward.name), claimed);
    ASSERT_TRUE(rig.Harness().Tap(kWidget));
    EXPECT_EQ(ChestDialog(), nullptr);
    EXPECT_EQ(Balance(reward.name), claimed);
}

INSTANTIATE_TEST_SUITE_P(Moments, FreeChestKill,
                         ::testing::Values(KillMoment::AfterTheChestOpened, KillMoment::WithTheRewardShown,
                                           KillMoment::RightAfterTheClaim, KillMoment::AfterTheDialogClosed));

}  // namespace
}  // namespace Ruskel
