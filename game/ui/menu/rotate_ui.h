#pragma once
// Spins its object about the view axis by `speed` degrees a second (a decoration).
#include "engine/core/component.h"

namespace Ruskel {

class RotateUI : public Engine::Component {
public:
    float speed = 360.0f;

protected:
    void Update(float dt) override;
};

}  // namespace Ruskel
