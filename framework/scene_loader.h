#pragma once
#include <string>
#include <string_view>

#include "engine/core/scene_manager.h"
#include "engine/tasks/task.h"
#include "framework/service.h"

namespace Ovra {

// Loads scenes and hands back their controller component (the menu or level screen).
struct ISceneLoader : virtual IService {
    static constexpr std::string_view ServiceName = "ISceneLoader";

    // Loads the named scene in single mode: it replaces every open object except those kept across
    // scene loads. Faults when the load fails.
    virtual Engine::Task<> LoadSceneAsync(std::string sceneName) = 0;

    // Loads the scene, then answers the first active T the engine finds (nullptr when none).
    template <class T>
    Engine::Task<T*> LoadScene(std::string sceneName) {
        co_await LoadSceneAsync(std::move(sceneName));
        co_return Engine::SceneManager::FindObjectOfType<T>();
    }
};

}  // namespace Ovra
