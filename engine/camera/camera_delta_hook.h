#pragma once
// CameraDeltaHook: a step of the camera rig's move pipeline that may change the proposed movement.
//
// Each MoveStep, the rig computes the delta that would bring it onto its targets, then passes it
// through its hooks in ascending HookOrder (hooks of equal order in the order they were added); each
// answers the delta to hand on. A bounds clamp, for example, answers the part of the delta that keeps
// the camera inside its box.
#include "engine/core/math.h"

namespace Engine {

class CameraDeltaHook {
public:
    virtual ~CameraDeltaHook() = default;
    virtual int HookOrder() const = 0;
    virtual Vec3 AdjustCameraDelta(float deltaTime, Vec3 proposedDelta) = 0;
};

}  // namespace Engine
