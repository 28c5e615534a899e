/*
 * Drives the confirm dialog, the dialog frame and the touch blocker on a simulated screen, moving
 * time by hand so that a check can fall just before or just after an animation ends. The fixture's
 * dialogs write their lifecycle steps and their confirm or cancel result into one shared log, and
 * the tests compare its order and contents. Time has to be advanced past the opening before a
 * press and past the closing before a result is read. The last test compares pixels instead, at
 * the corners of windows of different shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/ui/dialogs/block_dialog.h"
#include "game/ui/dialogs/confirm_dialog.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

// Holds the screen and the log that the dialog callbacks write to. The callbacks capture the
// fixture itself, so a dialog made here must not outlive the test that made it.
class FamilyDialog : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    // Refers to a member of `rig`, so it has to stay declared after it: members are initialised in
    // declaration order.
    Engine::Testing::ScreenHarness& h = rig.harness;
    std::vector<std::string> log;

    // Creates a dialog with all six callbacks recording into `log`, but does not show it. Each
    // test picks the type and the moment of showing, and the order of the log entries is the order
    // in which the dialog ran its steps.
    ConfirmDialog* Make() {
        ConfirmDialog* d = ConfirmDialog::Create();
        d->SetMessage("Quit the level?");
        d->confirmCallback = [this] { log.push_back("confirm"); };
        d->cancelCallback = [this] { log.push_back("cancel"); };
        d->OnWillShow([this] { log.push_back("will-show"); })
            .OnDidShow([this] { log.push_back("did-show"); })
            .OnWillHide([this] { log.push_back("will-hide"); })
            .OnDidHide([this] { log.push_back("did-hide"); });
        return d;
    }
};

TEST_F(FamilyDialog, CreatedDialogIsInvisibleUntilShown) {
    ConfirmDialog* d = Make();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Canvas(), nullptr);
    EXPECT_EQ(d->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(h.IsShown("confirm_dialog"));
    // A full second is longer than the opening animation, so an empty log proves that creation
    // alone starts nothing.
    h.Advance(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(FamilyDialog, DidShowRunsAfterPointFourSecondsAndDidHidePointThreeAfterHide) {
    ConfirmDialog* d = Make();
    d->Show(rig.canvas);
    EXPECT_EQ(d->Canvas(), &rig.canvas);
    EXPECT_EQ(log, (std::vector<std::string>{"will-show"}));
    h.Advance(0.35);
    EXPECT_EQ(log.size(), 1u);
    h.Advance(0.08);
    EXPECT_EQ(log.back(), "did-show");
    EXPECT_NEAR(d->GetTransform().LocalScale().x, 1, 1e-4);
    EXPECT_TRUE(h.IsShown("Canvas/confirm_dialog/Background/Ok"));
    // Taken while the dialog is alive, because `d` is a plain pointer and cannot tell that its
    // object has been destroyed. The reference turns false once that has happened.
    Engine::Ref<ConfirmDialog> ref(d);
    d->Hide();
    d->Hide();  // acts once
    h.Advance(0.25);
    EXPECT_EQ(log.back(), "will-hide");
    h.Advance(0.08);
    // A dialog hidden without a press reports a cancel. It comes at the end of the closing, not at
    // the call: after 0.25 s the last entry was still "will-hide". The second Hide() adds no
    // entries.
    EXPECT_EQ(log, (std::vector<std::string>{"will-show", "did-show", "will-hide", "cancel", "did-hide"}));
    // The object goes away a frame after "did-hide", so the callbacks still run on a living
    // dialog.
    h.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(h.Find("Canvas/confirm_dialog"), nullptr);
}

struct ConfirmCase {
    const char* name;
    ConfirmDialog::Type type;
    const char* press;  // path under the dialog
    const char* expected;
};

class ConfirmDialogTypes : public FamilyDialog, public ::testing::WithParamInterface<ConfirmCase> {};

// Both waits of 0.5 s outlast the animations, 0.4 s to open and 0.3 s to close, so the press lands
// on an open dialog and the result has been reported before the log is read.
TEST_P(ConfirmDialogTypes, ReportConfirmationAsTheTypeSays) {
    const ConfirmCase& c = GetParam();
    ConfirmDialog* d = Make();
    d->SetType(c.type);
    d->Show(rig.canvas);
    h.Advance(0.5);
    ASSERT_TRUE(h.Tap(std::string("Canvas/confirm_dialog/") + c.press));
    h.Advance(0.5);
    std::vector<std::string> callbacks;
    // Drops the four lifecycle entries. What remains must be exactly one result, so a press that
    // reported twice, or reported both results, would fail as well.
    for (const auto& s : log)
        if (s == "confirm" || s == "cancel") callbacks.push_back(s);
    EXPECT_EQ(callbacks, (std::vector<std::string>{c.expected})) << c.name;
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 1);
}

// The two types differ in what Close means: a cancel with two buttons, a confirmation with one.
// There is no row for Cancel with one button because that button is inactive there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmDialogTypes,
    ::testing::Values(ConfirmCase{"TwoOk", ConfirmDialog::Type::TwoButtons, "Background/Ok", "confirm"},
                      ConfirmCase{"TwoCancel", ConfirmDialog::Type::TwoButtons, "Background/Cancel", "cancel"},
                      ConfirmCase{"TwoClose", ConfirmDialog::Type::TwoButtons, "Background/Close", "cancel"},
                      ConfirmCase{"OneOk", ConfirmDialog::Type::OneButton, "Background/Ok", "confirm"},
                      ConfirmCase{"OneClose", ConfirmDialog::Type::OneButton, "Background/Close", "confirm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyDialog, OneButtonDialogCancelledInCodeStillConfirms) {
    ConfirmDialog* d = Make();
    d->SetType(ConfirmDialog::Type::OneButton);
    // The dialog has no canvas yet, so its path starts at its own name and not at "Canvas".
    EXPECT_FALSE(h.Find("confirm_dialog/Background/Cancel")->ActiveSelf());
    d->Show(rig.canvas);
    h.Advance(0.5);
    // Calls the handler directly, since the inactive Cancel button cannot be tapped.
    d->OnCancelPressed();
    h.Advance(0.5);
    EXPECT_NE(std::find(log.begin(), log.end(), "confirm"), log.end());
}

// Destruction comes 0.1 s into the 0.4 s opening. The second that follows would be enough for
// "did-show", so its absence shows that the pending step ended with the object.
TEST_F(FamilyDialog, DestroyedWhileShowingNeverRunsItsSteps) {
    ConfirmDialog* d = Make();
    d->Show(rig.canvas);
    h.Advance(0.1);
    Engine::Object::Destroy(&d->GetObject());
    h.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"will-show"}));
}

TEST_F(FamilyDialog, ATapOnTheBackdropClosesOnlyWithTapOutside) {
    ConfirmDialog* d = Make();
    d->Show(rig.canvas);
    h.Advance(0.5);
    // A point near the window's corner, beside the centred box and on the backdrop.
    h.TapAt({20, 20});
    h.Advance(0.5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "did-hide"), 0);

    // A template that closes on a tap beside the box.
    Engine::Ui::RegisterTemplate("Prefabs/Dialogs/test_outside_dialog", [](Engine::Object& root) {
        auto& dialog = root.AddComponent<ConfirmDialog>();
        (void)dialog;
        auto& base = root.AddComponent<DialogBase>();
        DialogFadeBackground& fade = DialogFadeBackground::Build(root);
        Engine::Object& frameNode = Engine::Ui::AddNode(root, "Background", {0.5f, 0.5f}, {600, 400});
        DialogBackground& frame = DialogBackground::Build(frameNode, "Test");
        // The setting under test. The backdrop's button is handed over with it as the thing to
        // press, and the close button is wired by hand because this template is built from bare
        // parts.
        base.tapOutside = true;
        base.fadeBackground = fade.GetComponent<Engine::Button>();
        base.closeBtn = frame.CloseButton();
    });
    auto* other = Engine::Ui::Instantiate<ConfirmDialog>("Prefabs/Dialogs/test_outside_dialog");
    // The first dialog is still open and writes to `log`, so the second one reports through its
    // own flag.
    bool hidden = false;
    other->OnDidHide([&] { hidden = true; });
    other->Show(rig.canvas);
    h.Advance(0.5);
    h.TapAt({20, 20});
    h.Advance(0.5);
    EXPECT_TRUE(hidden);
    // The registration is not tied to this test's objects, so it is removed by hand to keep it
    // from reaching later tests.
    Engine::Prefabs::Unregister("Prefabs/Dialogs/test_outside_dialog");
}

TEST(DialogFrame, HeaderTitleAndCloseCallback) {
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Object& node = Engine::Ui::AddNode(rig.canvasObject, "Frame", {0.5f, 0.5f}, {800, 600});
    DialogBackground& frame = DialogBackground::Build(node, "Shop");
    EXPECT_TRUE(frame.IsHeaderEnabled());
    EXPECT_EQ(frame.TitleText(), "Shop");
    frame.SetTitleText("Coins");
    // Reads the text from the node on the screen, which shows that the new title reached the view
    // and not just the frame's own state.
    EXPECT_EQ(rig.harness.Text("Canvas/Frame/Header/Title"), "Coins");
    EXPECT_TRUE(rig.harness.Tap("Canvas/Frame/Close"));  // no callback: nothing happens
    int closes = 0;
    frame.CloseButtonCallback = [&] { ++closes; };
    EXPECT_TRUE(rig.harness.Tap("Canvas/Frame/Close"));
    EXPECT_EQ(closes, 1);
    frame.SetHeaderEnabled(false);
    EXPECT_FALSE(rig.harness.IsShown("Canvas/Frame/Header"));
}

TEST(BlockDialogTest, TakesEveryTouchWhileItExists) {
    ScreenRig rig{{.drawEveryFrame = false}};
    int clicks = 0;
    Engine::Object& button = Engine::Ui::AddNode(rig.canvasObject, "Buy", {0.5f, 0.5f}, {300, 150});
    Engine::Ui::AddButton(button, [&] { ++clicks; });
    BlockDialog& blocker = BlockDialog::Show(rig.canvas);
    EXPECT_EQ(blocker.GetObject().Parent(), &rig.canvasObject);
    // The button lies under the blocker, so the tap does not reach it and Tap answers false.
    EXPECT_FALSE(rig.harness.Tap("Canvas/Buy"));
    rig.harness.TapAt({10, 10});
    EXPECT_EQ(clicks, 0);
    blocker.Hide();
    // The blocker's removal takes effect with the next frame; the button is tapped after that.
    rig.harness.Frame();
    EXPECT_TRUE(rig.harness.Tap("Canvas/Buy"));
    EXPECT_EQ(clicks, 1);
}

// A dialog's backdrop and the wait blocker dim the whole window, the letterbox bars up to its edges
// included, however wide or tall the window is.
TEST(FullWindowLayers, DimTheWindowUpToItsEdges) {
    struct Case {
        const char* name;
        Engine::PixelSize output;
    };
    for (const Case& c : {Case{"wide", {2400, 500}}, Case{"tall", {300, 2400}}, Case{"as designed", {540, 960}}}) {
        SCOPED_TRACE(c.name);
        const int w = c.output.width, h = c.output.height;
        // One pixel in from each edge. The last column is w - 1, so w - 2 is its neighbour: 538 in
        // a window 540 wide.
        const std::pair<int, int> corners[] = {{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}};
        for (const bool blocker : {false, true}) {
            SCOPED_TRACE(blocker ? "blocker" : "dialog backdrop");
            // Built anew for each of the six combinations of window and layer, so no layer from an
            // earlier round is left to darken the "before" pixels.
            ScreenRig rig{{.output = c.output, .drawEveryFrame = false}};
            // A light scene behind, so that dimming shows.
            Engine::Object::Create("Camera")->AddComponent<Engine::Camera>().SetBackgroundColor({0.9f, 0.9f, 0.9f, 1});
            // Each corner is compared with its own earlier colour, since a corner may lie on a
            // letterbox bar or on the scene.
            std::vector<Engine::Color32> before;
            for (const auto& [x, y] : corners) before.push_back(rig.harness.PixelAt(x, y));
            if (blocker) {
                BlockDialog::Show(rig.canvas);
            } else {
                ConfirmDialog* dialog = ConfirmDialog::Create();
                ASSERT_NE(dialog, nullptr);
                dialog->Show(rig.canvas);
            }
            // Longer than the dialog's 0.4 s opening, so the backdrop is compared in its final
            // state.
            rig.harness.Advance(0.5);
            for (std::size_t i = 0; i < std::size(corners); ++i) {
                const Engine::Color32 after = rig.harness.PixelAt(corners[i].first, corners[i].second);
                EXPECT_FALSE(after == before[i]) << "corner " << i << " is not dimmed";
            }
        }
    }
}

}  // namespace
}  // namespace Ruskel
