// Touches that go down on the interface are not the world's swipes; touches elsewhere are.
#include <gtest/gtest.h>

#include "game/world/input/touch_input_detector.h"
#include "tests/game/ui/screen_rig.h"

namespace Ruskel {
namespace {

TEST(SwipeOverUi, AStrokeStartingOnAButtonIsNoSwipeOneElsewhereIs) {
    Testing::ScreenRig rig{{.drawEveryFrame = false}};
    Engine::Object& pause = Engine::Ui::AddNode(rig.canvasObject, "Pause", {0.5f, 0.1f}, {300, 200});
    int clicks = 0;
    Engine::Ui::AddButton(pause, [&] { ++clicks; });
    TouchInputDetector detector;
    auto& h = rig.harness;

    Engine::Vec2 onButton = h.CenterOf("Canvas/Pause");
    h.PointerDown(onButton);
    h.PointerMove(onButton + Engine::Vec2{60, 0});
    EXPECT_EQ(detector.GetDirection(), std::nullopt);
    h.PointerMove(onButton + Engine::Vec2{200, 0});
    h.PointerUp(onButton + Engine::Vec2{200, 0});
    EXPECT_EQ(clicks, 0);  // released off the button: no click either

    Engine::Vec2 free{270, 600};
    h.PointerDown(free);
    h.PointerMove(free + Engine::Vec2{60, 0});
    EXPECT_EQ(detector.GetDirection(), MoveDirection::Right);
    h.PointerUp(free + Engine::Vec2{60, 0});
}

}  // namespace
}  // namespace Ruskel
