#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/input/keyboard_input_detector.h"
#include "game/world/input/touch_input_detector.h"

namespace Ruskel {
namespace {

using Engine::Key;
using Engine::Touch;
using Engine::TouchPhase;

Touch Moved(float dx, float dy, int finger = 0) { return Touch{finger, {100, 100}, {dx, dy}, TouchPhase::Moved}; }

TEST(TouchInputDetectorTest, DominantAxisAndThresholdTable) {
    struct Case {
        float dx, dy;
        std::optional<MoveDirection> expected;
    };
    const Case cases[] = {
        {12, -12, MoveDirection::Down},  // a tie is vertical
        {12, 11, MoveDirection::Right},
        {-12, 11, MoveDirection::Left},
        {9, 3, std::nullopt},
        {10, 0, std::nullopt},  // the threshold must be passed, not reached
        {10.5f, 0, MoveDirection::Right},
        {0, -10, std::nullopt},
        {0, 10.5f, MoveDirection::Up},
        {-30, 29.9f, MoveDirection::Left},
        {8, 9, std::nullopt},  // vertical dominant, below threshold
        {9, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::vector<Touch> touches{Moved(c.dx, c.dy)};
        EXPECT_EQ(TouchInputDetector::DirectionOf(touches), c.expected) << c.dx << "," << c.dy;
    }
}

TEST(TouchInputDetectorTest, ATouchShortOnItsDominantAxisIsSkippedEvenWhenTheOtherAxisPasses) {
    // |dy| > |dx| with dy below the threshold: the 9.5 on x does not count.
    EXPECT_EQ(TouchInputDetector::DirectionOf(Engine::Vec2{9.5f, 9.9f}), std::nullopt);
}

TEST(TouchInputDetectorTest, TheFirstQualifyingTouchWins) {
    const std::vector<Touch> touches{Moved(5, 2, 0), Moved(0, 15, 1), Moved(-20, 0, 2)};
    EXPECT_EQ(TouchInputDetector::DirectionOf(touches), MoveDirection::Up);
}

TEST(TouchInputDetectorTest, OnlyMovedTouchesCount) {
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Canceled}) {
        const std::vector<Touch> touches{Touch{0, {0, 0}, {50, 0}, phase}};
        EXPECT_EQ(TouchInputDetector::DirectionOf(touches), std::nullopt) << static_cast<int>(phase);
    }
    EXPECT_EQ(TouchInputDetector::DirectionOf(std::vector<Touch>{}), std::nullopt);
}

TEST(KeyboardInputDetectorTest, LaterKeysReplaceEarlierOnes) {
    struct Case {
        std::set<Key> held;
        std::optional<MoveDirection> expected;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{Key::A}, MoveDirection::Left},
        {{Key::Left}, MoveDirection::Left},
        {{Key::D}, MoveDirection::Right},
        {{Key::Right}, MoveDirection::Right},
        {{Key::W}, MoveDirection::Up},
        {{Key::Up}, MoveDirection::Up},
        {{Key::S}, MoveDirection::Down},
        {{Key::Down}, MoveDirection::Down},
        {{Key::Left, Key::Up}, MoveDirection::Up},
        {{Key::A, Key::D}, MoveDirection::Right},
        {{Key::Left, Key::Right, Key::Up, Key::Down}, MoveDirection::Down},
        {{Key::Q, Key::Space}, std::nullopt},
    };
    for (const Case& c : cases) {
        KeyboardInputDetector detector([&](Key key) { return c.held.contains(key); });
        EXPECT_EQ(detector.GetDirection(), c.expected) << c.held.size();
    }
}

}  // namespace
}  // namespace Ruskel
