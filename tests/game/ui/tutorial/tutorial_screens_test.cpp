/*
 * Checks a paged tutorial dialog, a looping swipe hand and a timed scale hint by moving simulated
 * time forward and sampling the state at chosen moments. The dialog tests press its button through
 * the harness and follow the dialog from Show until its object is gone from the canvas. The two
 * animation tests build a node by hand, configure the component and then compare position, alpha,
 * scale or active state with the expected timeline. The Advance calls add up within a test, so
 * changing one shifts all later samples.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_builder.h"
#include "game/ui/tutorial/swipe_hand_tutorial.h"
#include "game/ui/tutorial/tutorial_action.h"
#include "game/ui/tutorial/tutorial_dialog.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

class TutorialScreens : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
};

TEST_F(TutorialScreens, ThreeStepsReadNextNextDoneAndEachHoldsItsButtonForTwoSeconds) {
    TutorialDialog* dialog = TutorialDialog::Create();
    bool hidden = false;
    dialog->OnDidHide([&] { hidden = true; });
    // The middle name has no template. It still counts as a step with its own label and wait, but
    // leaves the container empty.
    dialog->SetTutorial({"swipe_to_move", "no_such_step", "collect_stars"});
    dialog->Show(rig.canvas);
    const std::string container = "Canvas/tutorial_dialog/Background/Container";
    const std::string next = "Canvas/tutorial_dialog/Background/Next";
    const std::vector<std::string> labels{"Next", "Next", "Done"};
    for (std::size_t step = 0; step < labels.size(); ++step) {
        // The samples sit either side of the two-second hold: at 1.9 seconds the button is hidden
        // and refuses a tap, at 2.1 it is there. The tap at the end of the loop turns the page and
        // starts the hold again.
        h.Advance(1.9);
        EXPECT_FALSE(h.IsShown(next)) << "step " << step;
        EXPECT_FALSE(h.Tap(next)) << "step " << step;
        h.Advance(0.2);
        EXPECT_EQ(h.Text(next), labels[step]) << "step " << step;
        // The container never holds two steps; a step without a template shows nothing.
        EXPECT_EQ(h.Find(container)->ChildCount(), step == 1 ? 0u : 1u) << "step " << step;
        ASSERT_TRUE(h.Tap(next));
    }
    h.Advance(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(h.Find("Canvas/tutorial_dialog"), nullptr);
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

TEST_F(TutorialScreens, AnEmptyTutorialHidesOnThePress) {
    TutorialDialog* dialog = TutorialDialog::Create();
    dialog->SetTutorial({});
    dialog->Show(rig.canvas);
    // Half a second is enough here: with no steps the button is not held back for two seconds.
    h.Advance(0.5);
    ASSERT_TRUE(h.Tap("Canvas/tutorial_dialog/Background/Next"));
    h.Advance(0.5);
    EXPECT_EQ(h.Find("Canvas/tutorial_dialog"), nullptr);
}

TEST_F(TutorialScreens, SwipeHandUpMovesThenFadesJumpsBackAndWaits) {
    Engine::Object& hand = Engine::Ui::AddNode(rig.canvasObject, "Hand", {0.5f, 0.5f}, {100, 100});
    auto& image = Engine::Ui::AddImage(hand, Engine::Color::White());
    // The node is switched off while the component is added and set up, so the loop first starts
    // with the direction and distance already in place.
    hand.SetActive(false);
    auto& swipe = hand.AddComponent<SwipeHandTutorial>();
    swipe.direction = SwipeDirection::Up;
    swipe.swipeDistance = 300;
    auto* rect = hand.GetComponent<Engine::RectTransform>();
    const Engine::Vec2 origin = rect->AnchoredPosition();
    hand.SetActive(true);
    // Samples fall at 1.0 s (moved the full 300), 1.5 (faded out), 1.6 (back at the origin), 2.1
    // (opaque again), 2.5 (waiting) and 3.1 (moving again). Up lowers y in these coordinates.
    h.Advance(1.0);
    EXPECT_NEAR(rect->AnchoredPosition().y, origin.y - 300, 6);
    h.Advance(0.5);
    EXPECT_NEAR(image.GetColor().a, 0, 0.05);
    h.Advance(0.1);
    EXPECT_NEAR(rect->AnchoredPosition().y, origin.y, 6);
    h.Advance(0.5);
    EXPECT_NEAR(image.GetColor().a, 1, 0.05);
    h.Advance(0.4);
    EXPECT_NEAR(rect->AnchoredPosition().y, origin.y, 0.01);  // still waiting
    h.Advance(0.6);
    EXPECT_LT(rect->AnchoredPosition().y, origin.y - 50);      // the next swipe is under way
    // Disabled and enabled again mid-swipe: back at the origin, the loop from its beginning.
    hand.SetActive(false);
    hand.SetActive(true);
    EXPECT_NEAR(rect->AnchoredPosition().y, origin.y, 0.01);
    // Half a second into a one-second move of 300 gives 150, which also shows that the loop
    // restarted and did not resume.
    h.Advance(0.5);
    EXPECT_NEAR(rect->AnchoredPosition().y, origin.y - 150, 8);
}

TEST_F(TutorialScreens, AScaleHintHiddenAtStartShowsOnlyWhenAnElementSaysSo) {
    Engine::Object& hint = Engine::Ui::AddNode(rig.canvasObject, "Hint", {0.5f, 0.5f}, {100, 100});
    Engine::Ui::AddImage(hint, Engine::Color::White());
    auto& scale = hint.AddComponent<TutorialScale>();
    // The hint is already active when the component is added, so these settings have to take
    // effect after AddComponent has returned.
    scale.visibleOnStart = false;
    scale.delayStart = 1;
    scale.scaleLists = {{.startScale = {1, 1, 1}, .endScale = {2, 2, 1}, .time = 1, .activeOnStart = true,
                         .activeOnDone = false}};
    h.Advance(0.5);
    EXPECT_FALSE(hint.ActiveSelf());
    // At 1.5 s the one-second delay is over and the scale is halfway from 1 to 2, well above 1.2.
    // By 2.5 s the element has ended and activeOnDone has hidden the hint.
    h.Advance(1.0);
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_GT(hint.GetTransform().LocalScale().x, 1.2f);
    h.Advance(1.0);
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_TRUE(scale.IsRunning());  // its own sequence switched it off and keeps going
    // At 3.7 s the hint is back on, so the sequence must keep advancing while its own object is
    // inactive.
    h.Advance(1.2);
    EXPECT_TRUE(hint.ActiveSelf());
}

}  // namespace
}  // namespace Ruskel
