/*
 * Sends touches through the screen harness and checks which object receives them and whether a
 * button counts a click. A press looks for the topmost object under the point that accepts
 * raycasts, and a click needs the release to follow on the same button. Tap goes by object path
 * and reports whether the touch reached that object, while the raw pointer calls use output
 * pixels, with (270, 480) as the centre.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/ui/screen_harness.h"

namespace Engine {
namespace {

using Testing::ScreenHarness;

class EventSystemTest : public ::testing::Test {
protected:
    ScreenHarness h{{.drawEveryFrame = false}};
    // Members are initialised in order of declaration, so the harness is set up before the canvas
    // is created.
    Object& canvas = Ui::CreateCanvas("Canvas");
    int clicks = 0;

    // Gives a button of 150 x 75 pixels with an image for touches to hit and a listener that adds
    // one to clicks. The listener captures the fixture.
    Button& MakeButton(Object& parent, const std::string& name, Vec2 anchor = {0.5f, 0.5f}) {
        Object& node = Ui::AddNode(parent, name, anchor, {300, 150});
        Ui::AddImage(node, Color::White());
        return Ui::AddButton(node, [this] { ++clicks; });
    }
};

TEST_F(EventSystemTest, TapClicksTheButtonOnce) {
    MakeButton(canvas, "Ok");
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheTopmostCanvasTakesTheTouchAndTapSaysWhatCoveredTheButton) {
    MakeButton(canvas, "Ok");
    Object& cover = Ui::CreateCanvas("Cover", 10);
    // A fully transparent image still takes touches; being seen and being hit are separate.
    Ui::AddImage(Ui::AddNode(cover, "Blocker"), Color::Clear());
    auto result = h.Tap("Canvas/Ok");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("Cover/Blocker"), std::string::npos) << result.message();
    EXPECT_EQ(clicks, 0);
    // The same point touched without naming a target: the cover swallows it.
    h.TapAt({270, 480});
    EXPECT_EQ(clicks, 0);
    cover.SetActive(false);  // inactive objects take nothing
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ChildrenDrawnLaterAreHitFirst) {
    MakeButton(canvas, "Under");
    Object& over = Ui::AddNode(canvas, "Over", {0.5f, 0.5f}, {100, 100});
    Ui::AddImage(over, Color::White());
    EXPECT_EQ(EventSystem::RaycastAt({270, 480}), &over);
    // The node stays visible but steps out of the raycast, so the button below it is found.
    over.GetComponent<UiImage>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::RaycastAt({270, 480}), h.Find("Canvas/Under"));
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTouchesThrough) {
    MakeButton(canvas, "Ok");
    Object& overlay = Ui::AddNode(canvas, "Overlay");
    // The overlay fills the canvas and lies over the button, so only this setting lets the tap
    // pass.
    overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Ui::AddImage(overlay, Color::Clear());
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleasingElsewhereOrDraggingIsNoClick) {
    MakeButton(canvas, "Ok");
    h.PointerDown({270, 480});
    // Pressed on the button but released in a corner, far outside it.
    h.PointerUp({20, 20});
    EXPECT_EQ(clicks, 0);
    h.PointerDown({270, 480});
    h.PointerMove({275, 482});  // a small wobble is still a tap
    h.PointerUp({275, 482});
    EXPECT_EQ(clicks, 1);
}

// The window lost in the middle of a press (focus taken, minimized): the press ends there without a
// click, and the release that comes later, if any, clicks nothing either.
TEST_F(EventSystemTest, APressCutOffByLosingTheWindowIsNoClick) {
    MakeButton(canvas, "Ok");
    for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(static_cast<int>(event));
        h.PointerDown({270, 480});
        h.WindowEvent(event);
        h.PointerUp({270, 480});
        EXPECT_EQ(clicks, 0);
    }
    // A normal tap still clicks exactly once, so the interrupted presses left nothing behind.
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NotInteractableButtonsDoNothing) {
    Button& b = MakeButton(canvas, "Ok");
    b.SetInteractable(false);
    // Tap succeeds because the touch does reach the button; that the button ignores it shows only
    // in the count.
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, TouchesOnTheInterfaceAreClaimedOthersAreLeftToTheWorld) {
    // Anchored at a tenth of the height, so its centre is at y = 96 and (270, 700) is empty
    // canvas.
    MakeButton(canvas, "Ok", {0.5f, 0.1f});
    h.PointerDown(h.CenterOf("Canvas/Ok"));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::IsTouchClaimed(Input::GetTouch(0).fingerId));
    h.PointerUp({270, 96});
    // Lets the released touch drop out, so that index 0 below is the second press.
    h.Frame();
    h.PointerDown({270, 700});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::IsTouchClaimed(Input::GetTouch(0).fingerId));
    h.PointerUp({270, 700});
}

TEST_F(EventSystemTest, AListenerMayDestroyItsButton) {
    Button& b = MakeButton(canvas, "Ok");
    // The counting listener from MakeButton runs first, then this one destroys the button. The
    // third must be skipped, otherwise clicks would be 101.
    b.AddListener([&b] { Object::Destroy(&b.GetObject()); });
    b.AddListener([this] { clicks += 100; });
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_EQ(clicks, 1);
    h.Frame();
    EXPECT_EQ(h.Find("Canvas/Ok"), nullptr);
}

TEST(UiTemplates, RegisteredByPathAndInstantiatedUnderACanvas) {
    ScreenHarness h{{.drawEveryFrame = false}};
    Ui::RegisterTemplate("Prefabs/UI/TestPanel", [](Object& root) {
        Ui::AddImage(root, Color::Black());
        Ui::AddText(Ui::AddNode(root, "Title", {0.5f, 0.1f}, {600, 100}), "Hello", 50);
    });
    Object& canvas = Ui::CreateCanvas("Canvas");
    Object* panel = Ui::Instantiate("Prefabs/UI/TestPanel", &canvas);
    ASSERT_NE(panel, nullptr);
    // The instance takes the last part of its path as its name, and later lookups depend on that.
    EXPECT_EQ(panel->Name(), "TestPanel");
    EXPECT_EQ(h.Text("Canvas/TestPanel/Title"), "Hello");
    EXPECT_TRUE(h.IsShown("Canvas/TestPanel/Title"));
    EXPECT_EQ(Ui::Instantiate("Prefabs/UI/Missing", &canvas), nullptr);
    // Takes the template out again so that it does not stay registered for other tests.
    Prefabs::Unregister("Prefabs/UI/TestPanel");
}

}  // namespace
}  // namespace Engine
