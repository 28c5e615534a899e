#pragma once
#include <string>

#include "framework/scene_loader.h"

namespace Ovra {

// The scene loader over the engine's scene manager.
class DefaultSceneLoader : public ISceneLoader {
public:
    // Already complete, true.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}
    Engine::Task<> LoadSceneAsync(std::string sceneName) override;
};

}  // namespace Ovra
