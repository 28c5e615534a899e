/*
 * Checks the info dialog from opening to removal: its text, its buttons, the screen name it gives
 * to analytics and its look in a captured picture. The fixture opens the dialog and counts the
 * hide callbacks, and the tests then step time around the opening and closing animations, during
 * which presses are ignored.
 */
#include <gtest/gtest.h>

#include "game/ui/dialogs/info_dialog.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

using Testing::ScreenRig;

class InfoDialogTest : public ::testing::Test {
protected:
    ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Testing::ScreenHarness& h = rig.harness;
    // The dialog is already on the canvas when its text and callback are set. That is early
    // enough, because the callback is not needed until the closing ends.
    InfoDialog* Show(const std::string& text) {
        InfoDialog* d = InfoDialog::Show(rig.canvas);
        d->SetContent(text);
        d->DidHideCallback = [this] { ++hides; };
        return d;
    }
    int hides = 0;
};

TEST_F(InfoDialogTest, ShowsItsContentWithoutAHeaderAndPushesItsScreen) {
    Show("No internet");
    EXPECT_EQ(h.Text("Canvas/InfoDialog/Layer/Content"), "No internet");
    EXPECT_FALSE(h.IsShown("Canvas/InfoDialog/Layer/Header"));
    EXPECT_EQ(rig.services.analytics->screens, (std::vector<std::string>{"info_dialog"}));
}

// Tap answers true both times, since the button is there and uncovered. The early press is dropped
// by the dialog itself, with no sound and no click recorded.
TEST_F(InfoDialogTest, PressesDuringTheOpeningAnimationDoNothing) {
    Show("No ad");
    h.Advance(0.1);
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));
    EXPECT_TRUE(rig.services.audio->sounds.empty());
    EXPECT_TRUE(rig.services.analytics->Clicks().empty());
    h.Advance(0.2);  // 0.25 s have passed since it opened
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));
    EXPECT_EQ(rig.services.audio->Count(Audio::Tap), 1);
    EXPECT_EQ(rig.services.analytics->Clicks(), (std::vector<std::string>{"ok"}));
}

// The first press decides: the click list holds "close" alone, and the ignored OK adds neither a
// click nor a second callback.
TEST_F(InfoDialogTest, TwoQuickClosesCallDidHideOnceAndPopTheScreen) {
    Show("Canceled");
    h.Advance(0.3);
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Close"));
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));  // during the closing: ignored
    h.Advance(0.3);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(rig.services.analytics->Clicks(), (std::vector<std::string>{"close"}));
    h.Frame();
    EXPECT_EQ(h.Find("Canvas/InfoDialog"), nullptr);
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

TEST_F(InfoDialogTest, ATapBesideTheBoxDoesNothing) {
    Show("Text");
    h.Advance(0.3);
    h.TapAt({10, 10});
    h.Advance(0.3);
    EXPECT_TRUE(h.IsShown("Canvas/InfoDialog/Layer"));
    EXPECT_EQ(hides, 0);
}

// The dialog compares new content with what it was last given, not with what the view shows. That
// is why the text changed from outside survives a repeated "Same" and gives way to "Other".
TEST_F(InfoDialogTest, SettingTheSameContentLeavesTheViewAlone) {
    InfoDialog* d = Show("Same");
    auto* view = h.Find("Canvas/InfoDialog/Layer/Content")->GetComponent<Engine::UiText>();
    view->SetText("touched elsewhere");
    d->SetContent("Same");
    EXPECT_EQ(view->Text(), "touched elsewhere");
    d->SetContent("Other");
    EXPECT_EQ(view->Text(), "Other");
}

// Closing has begun but not ended when the object is destroyed. The callback is lost with it, yet
// the screen name is still popped, so analytics does not stay on a dialog that is gone.
TEST_F(InfoDialogTest, DestroyedWhileClosingNeverCallsBack) {
    InfoDialog* d = Show("Bye");
    h.Advance(0.3);
    d->OnOkButtonPressed();
    Engine::Object::Destroy(&d->GetObject());
    h.Advance(0.5);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(rig.services.analytics->screens.empty());
}

TEST_F(InfoDialogTest, ScreenshotOfTheDialogOverAScene) {
    Engine::Ui::AddImage(Engine::Ui::AddNode(rig.canvasObject, "Scene"), Engine::Color{0.2f, 0.6f, 0.3f, 1});
    Show("Failed to watch ad");
    h.Advance(0.4);
    auto shot = h.Capture();
    ASSERT_NE(shot, nullptr);
    // The backdrop dims the scene at the corners; the box's face is light in the middle.
    Engine::Color32 corner = shot->PixelAt(5, 5);
    // The scene's green is 0.6 * 255 = 153, and the dimmed corner must be below 60% of it, about
    // 92. The lower bound rules out a backdrop that hides the scene completely.
    EXPECT_LT(corner.g, 0.6f * 255 * 0.6f);
    EXPECT_GT(corner.g, 10);
    Engine::Color32 face = shot->PixelAt(270, 420);
    EXPECT_GT(face.r, 200);
    // The OK button is on the screen and nothing covers it; its text lies inside its rect.
    Engine::Object* ok = h.Find("Canvas/InfoDialog/Layer/Ok");
    Engine::Rect r = ok->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.XMax(), 540);
    auto* label = h.Find("Canvas/InfoDialog/Layer/Ok/Label")->GetComponent<Engine::UiText>();
    auto* labelRect = label->GetRect();
    EXPECT_GE(label->DrawnRect().x, 0);
    // The drawn text is measured from the label's own left edge, hence the comparison with the
    // label's width; half a unit is left for rounding.
    EXPECT_LE(label->DrawnRect().XMax(), labelRect->Size().x + 0.5f);
    EXPECT_TRUE(h.Tap("Canvas/InfoDialog/Layer/Ok"));
}

}  // namespace
}  // namespace Ruskel
