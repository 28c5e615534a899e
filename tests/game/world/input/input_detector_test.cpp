#include <cstdint>
#include <map>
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

// Keys as the engine reports them: which are held, and how often each went down so far.
struct FakeKeys {
    std::set<Key> held;
    std::map<Key, std::uint64_t> presses;

    void Tap(Key key) { ++presses[key]; }  // down and up again between two steps
    KeyboardInputDetector Detector() {
        return KeyboardInputDetector([this](Key key) { return held.contains(key); },
                                     [this](Key key) { return presses.contains(key) ? presses.at(key) : 0; });
    }
};

// A key that went down since the last step counts in this step even when it is already up, and in this
// step only; a held key counts in every step; presses made before the detector existed do not count.
TEST(KeyboardInputDetectorTest, ATapBetweenTwoStepsCountsOnceInTheNextStep) {
    struct Case {
        const char* name;
        std::vector<Key> tapsBefore;  // before the detector is made
        std::vector<Key> taps;        // then, before the first step
        std::set<Key> held;
        std::optional<MoveDirection> first, second;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {}, std::nullopt, std::nullopt},
        {"a tap of the right arrow", {}, {Key::Right}, {}, MoveDirection::Right, std::nullopt},
        {"a tap of W", {}, {Key::W}, {}, MoveDirection::Up, std::nullopt},
        {"two taps in one step are one move", {}, {Key::A, Key::A}, {}, MoveDirection::Left, std::nullopt},
        {"a tap and a held key: the later binding", {}, {Key::Down}, {Key::Left}, MoveDirection::Down, MoveDirection::Left},
        {"a held key counts in every step", {}, {}, {Key::D}, MoveDirection::Right, MoveDirection::Right},
        {"a press before the detector", {Key::Up}, {}, {}, std::nullopt, std::nullopt},
        {"a tap of another key", {}, {Key::Q}, {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeKeys keys;
        for (Key key : c.tapsBefore) keys.Tap(key);
        KeyboardInputDetector detector = keys.Detector();
        for (Key key : c.taps) keys.Tap(key);
        keys.held = c.held;
        EXPECT_EQ(detector.GetDirection(), c.first);
        EXPECT_EQ(detector.GetDirection(), c.first);  // asked again within the same step
        detector.EndStep();
        EXPECT_EQ(detector.GetDirection(), c.second);
        detector.EndStep();
    }
}

TEST(KeyboardInputDetectorTest, ATapThatAStepDidNotTakeIsForgottenAtItsEnd) {
    FakeKeys keys;
    KeyboardInputDetector detector = keys.Detector();
    keys.Tap(Key::Left);
    detector.EndStep();  // a step that did not ask (the movement cooldown)
    EXPECT_EQ(detector.GetDirection(), std::nullopt);
}

}  // namespace
}  // namespace Ruskel