#pragma once
// Looping tutorial animations that act wherever a template places them. On its first frame a
// TutorialAction calls StartAction(), where each kind builds one sequence and loops it for ever (each loop
// restarting from the beginning); destroying the component stops it at once.
//
// - TutorialMove: turns its node to initRotation and restores its active flag; waits delayStart; for
//   each MoveElement: turns to startRotation, moves the anchored position to endPosition over moveTime,
//   sets the active flag by activeOnDone and turns to endRotation; waits delayEnd.
// - TutorialScale: sets the active flag by visibleOnStart; waits delayStart; for each ScaleElement: the
//   scale startScale and the active flag by activeOnStart, a scale to endScale over time, the active flag
//   by activeOnDone; waits delayEnd.
// - TutorialColor: puts the image's colour back to the one it had at the start; waits delayStart; for
//   each ColorElemenet a colour tween to endColor over time; waits delayEnd.
// A component deactivated by its own sequence keeps its sequence running, so a later step switches it on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"

namespace Ruskel {

struct MoveElement {
    Engine::Vec2 endPosition;
    float startRotation = 0;
    float endRotation = 0;
    float moveTime = 0;
    bool activeOnDone = true;
};

struct ScaleElement {
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Vec3 endScale{1, 1, 1};
    float time = 0;
    bool activeOnStart = true;
    bool activeOnDone = true;
};

struct ColorElemenet {
    Engine::Color endColor = Engine::Color::White();
    float time = 0;
};

class TutorialAction : public Engine::Component {
public:
    float delayStart = 0;
    float delayEnd = 0;

    virtual void StartAction() {}
    bool IsRunning() const { return tween_.IsActive(); }

protected:
    void Start() override { StartAction(); }
    void OnDestroy() override { tween_.Kill(false); }

    Engine::Sequence tween_;
};

class TutorialMove : public TutorialAction {
public:
    std::vector<MoveElement> movePaths;
    float initRotation = 0;
    void StartAction() override;
};

class TutorialScale : public TutorialAction {
public:
    std::vector<ScaleElement> scaleLists;
    bool visibleOnStart = true;
    void StartAction() override;
};

class TutorialColor : public TutorialAction {
public:
    std::vector<ColorElemenet> elements;
    void StartAction() override;
};

}  // namespace Ruskel
