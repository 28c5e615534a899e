/*
 * Passes each scene load straight to the running engine, holding no state.
 */
#include "framework/default_scene_loader.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/tasks/completed_task.h"

namespace Ovra {

Engine::Task<bool> DefaultSceneLoader::Initialize() { return Engine::FromResult(true); }

Engine::Task<> DefaultSceneLoader::LoadSceneAsync(std::string sceneName) {
    // Looked up per call: Initialize needs no runtime.
    return Engine::Runtime::Current().Scenes().LoadSceneAsync(std::move(sceneName));
}

}  // namespace Ovra
