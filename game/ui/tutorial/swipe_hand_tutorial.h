#pragma once
// SwipeHandTutorial: a hand that swipes swipeDistance reference units in one direction over
// swipeDuration (linearly, its trail on), fades out over 0.5 s (trail off), jumps back in 0.1 s, fades in
// over 0.5 s (trail on), waits 0.5 s, and repeats for ever (2.6 s a loop with the defaults). Each
// enabling puts it back at its origin and starts the loop from the beginning; disabling pauses it.
// Positions are the node's anchored position (x right, y down: Up moves towards the top of the screen).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/sequence.h"

namespace Ruskel {

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

class SwipeHandTutorial : public Engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.1f;
    static constexpr float kWaitSeconds = 0.5f;

    float swipeDistance = 500;
    float swipeDuration = 1;
    SwipeDirection direction = SwipeDirection::Right;
    // Optional: a trail on a child object, switched on and off with the swipe.
    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    Engine::Vec2 Origin() const { return originPosition_; }
    // The movement of one swipe (y down).
    Engine::Vec2 SwipeVector() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetTrail(bool on);

    Engine::Vec2 originPosition_;
    Engine::Sequence action_;
};

}  // namespace Ruskel
