/*
 * Checks the step that plays a rewarded ad for a dialog: it blocks the screen, waits for the ad
 * service, and then either grants the reward or shows a message. The fake service lets a test
 * choose the moment and kind of the answer, and a frame is run afterwards so that the waiting step
 * can carry on. However the wait ends, the blocker must be gone.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

class RewardedAdStepTest : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
    // The dialog that offers the reward.
    Engine::Object& owner = Engine::Ui::AddNode(rig.canvasObject, "Offer");
    // Stands for the dialog's lifetime: the step is given this component, and destroying its
    // object forfeits the reward.
    Engine::RectTransform& ownerComponent = *owner.GetComponent<Engine::RectTransform>();
    int granted = 0;

    Engine::Task<> Start() { return RewardedAdStep::Run(rig.canvas, ownerComponent, [this] { ++granted; }); }
    bool Blocked() const { return h.Find("Canvas/BlockDialog") != nullptr; }
};

TEST_F(RewardedAdStepTest, BlocksWhileWaitingThenGrantsOnSuccess) {
    Engine::Task<> step = Start();
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(rig.services.ads->rewardedRequests, 1);
    // Waiting alone grants nothing; the reward depends on the answer.
    h.Advance(1);
    EXPECT_EQ(granted, 0);
    rig.services.ads->Answer({true, ""});
    h.Frame();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(h.Find("Canvas/InfoDialog"), nullptr);
}

// With `fault` set, `message` is the error of a failed call and not an answer, and `shown` is what
// the player reads.
struct FailureCase {
    const char* name;
    bool fault;
    const char* message;
    const char* shown;
};

class RewardedAdFailures : public RewardedAdStepTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedAdFailures, RemoveTheBlockerFirstAndShowTheMessage) {
    const FailureCase& c = GetParam();
    Engine::Task<> step = Start();
    if (c.fault)
        rig.services.ads->Fault(c.message);
    else
        rig.services.ads->Answer({false, c.message});
    h.Frame();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(Blocked());
    // The info dialog ignores presses while it opens, so its OK is tapped after 0.3 s.
    h.Advance(0.3);
    EXPECT_EQ(h.Text("Canvas/InfoDialog/Layer/Content"), c.shown);
    // The message is not under a blocker: its OK answers.
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));
}

// An answer's message is shown as it is, while the text of a fault is replaced by a general one.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedAdFailures,
                         ::testing::Values(FailureCase{"NoInternet", false, "No internet", "No internet"},
                                           FailureCase{"Canceled", false, "Canceled", "Canceled"},
                                           FailureCase{"Fault", true, "bridge went away", "Failed to watch ad"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step ends abandoned, not completed, so removing the blocker cannot depend on the code that
// follows an answer.
TEST_F(RewardedAdStepTest, AnAbandonedRequestStillRemovesTheBlocker) {
    Engine::Task<> step = Start();
    rig.services.ads->Abandon();
    h.Frame();
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(step.IsAbandoned());
}

TEST_F(RewardedAdStepTest, AnOwnerGoneWhenTheAdAnswersGetsNothing) {
    Engine::Task<> step = Start();
    Engine::Object::Destroy(&owner);
    // Lets the destruction take effect before the ad answers.
    h.Frame();
    rig.services.ads->Answer({true, ""});
    h.Frame();
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(Blocked());
}

// The canvas takes the owner and the blocker with it. A refusal would normally open a message on
// that canvas, so this answer checks that the step finishes without one.
TEST_F(RewardedAdStepTest, ACanvasUnloadedUnderAPendingAdEndsCleanly) {
    Engine::Task<> step = Start();
    Engine::Object::Destroy(&rig.canvasObject);
    h.Frame();
    rig.services.ads->Answer({false, "No ad"});
    h.Frame();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(h.Find("Canvas"), nullptr);
}

}  // namespace
}  // namespace Ruskel
