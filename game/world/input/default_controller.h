#pragma once
// DefaultController: accepts the detected direction once the movement cooldown has passed since the last
// accepted move, and pushes a DashAction for it through the character's state manager.
//
// A step: nothing while disabled (the elapsed time stands still); add the step to the elapsed time; below
// CharacterMovementCooldown stop; ask the detector (none: stop); with a tutorial gate that is not complete,
// only the required direction passes, and its UpdateStep runs before the move is tried; push the dash.
// An accepted dash resets the elapsed time; a refused one keeps it, so the next direction is tried at
// once. Input during the cooldown is dropped, not queued: every step ends with the detector's EndStep,
// whatever the step did.
//
// A hit rollback rewinds the last move (IsTriggered drops back to false after a move of this controller):
// the input that made that move is then dropped until the detector has reported no direction in a step
// (the finger stopped or lifted, the key released). A swipe still moving, or a key still held, when the
// shield sends the character back would otherwise dash it again into the same hazard.
#include <memory>
#include <optional>

#include "game/world/input/controller.h"
#include "game/world/input/input_detector.h"
#include "game/world/tuning/tutorial_controller.h"

namespace Ruskel {

class DefaultController : public IController {
public:
    explicit DefaultController(std::shared_ptr<IInputDetector> inputDetector,
                               std::optional<TutorialController> tutorialController = std::nullopt);

    bool IsEnabled() const override { return isEnabled_; }
    void SetEnabled(bool enabled) override { isEnabled_ = enabled; }
    void Process(Character& character, float delta) override;

    // Seconds since the last accepted move (from construction at first).
    float Elapsed() const { return elapsed_; }

private:
    void Step(Character& character, float delta);

    std::shared_ptr<IInputDetector> inputDetector_;
    std::optional<TutorialController> tutorialController_;
    float elapsed_ = 0.0f;
    bool isEnabled_ = true;
    bool hasMoved_ = false;         // a move of this controller is in the current attempt
    bool awaitingRelease_ = false;  // after a rollback: waiting for a step without input
};

}  // namespace Ruskel
