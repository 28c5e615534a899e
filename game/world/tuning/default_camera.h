#pragma once
// DefaultCamera: a camera that jumps onto the character's x and y every step, keeping its own z.
#include "engine/core/ref.h"
#include "game/world/tuning/camera.h"

namespace Engine {
class Camera;
}

namespace Ruskel {

class DefaultCamera : public ICamera {
public:
    explicit DefaultCamera(Engine::Camera& camera);

    void Process(Character& character, float delta) override;

private:
    Engine::Ref<Engine::Camera> camera_;
};

}  // namespace Ruskel
