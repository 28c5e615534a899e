#pragma once
// SceneManager: scenes registered by name, loaded asynchronously in single mode.
//
// A load happens at least one frame after the call: every root object not marked DontDestroyOnLoad is
// destroyed (OnDisable/OnDestroy), then the scene's builder runs; the new objects' components receive
// Awake/OnEnable once the builder has returned (so a component's Awake sees the whole scene), then the
// task completes. Owned by the Runtime (Runtime::Current().Scenes()).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/tasks/task.h"

namespace Engine {

class SceneManager {
public:
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(std::string_view name) const;

    // Faults with std::runtime_error "Scene not found: <name>" for an unknown scene.
    Task<> LoadSceneAsync(std::string name);
    // Answers the first active T among the new scene's objects (nullptr when none).
    template <class T> Task<T*> LoadSceneAsync(std::string name);

    // The last scene loaded ("" before the first load).
    const std::string& ActiveSceneName() const { return activeScene_; }

    // The first T on an active object of the world (roots in order, each depth-first), or nullptr.
    template <class T> static T* FindObjectOfType();
    template <class T> static std::vector<T*> FindObjectsOfType();

private:
    Task<std::vector<Ref<Object>>> LoadRoots(std::string name);
    static std::vector<Object*> Roots();

    std::map<std::string, Scene, std::less<>> scenes_;
    std::string activeScene_;
};

template <class T>
Task<T*> SceneManager::LoadSceneAsync(std::string name) {
    std::vector<Ref<Object>> roots = co_await LoadRoots(std::move(name));
    for (const auto& root : roots)
        if (Object* o = root.Get())
            if (T* t = o->GetComponentInChildren<T>()) co_return t;
    co_return nullptr;
}

template <class T>
T* SceneManager::FindObjectOfType() {
    for (Object* root : Roots())
        if (T* t = root->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType() {
    std::vector<T*> out;
    for (Object* root : Roots()) {
        auto found = root->GetComponentsInChildren<T>();
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace Engine
