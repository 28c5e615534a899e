#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime_world.h"
#include "engine/tasks/delay.h"

namespace Engine {

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    std::string key = name;
    scenes_.insert_or_assign(std::move(key), Scene{std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

Task<> SceneManager::LoadSceneAsync(std::string name) { co_await LoadRoots(std::move(name)); }

Task<std::vector<Ref<Object>>> SceneManager::LoadRoots(std::string name) {
    if (!HasScene(name)) throw std::runtime_error("Scene not found: " + name);
    // Loads are asynchronous: the caller always goes on first, the swap happens next frame.
    co_await NextFrame();
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("Scene not found: " + name);
    std::function<void()> builder = it->second.builder;  // a copy: the builder may register scenes
    RuntimeWorld& world = RuntimeWorld::Get();

    // Single mode: the old scene goes first, completely (OnDisable/OnDestroy), before anything new exists.
    std::vector<Object*> old;
    for (const auto& root : world.roots)
        if (!root->IsDontDestroyOnLoad() && !root->IsDestroyed()) old.push_back(root.get());
    for (Object* o : old) RuntimeWorld::MarkDestroyed(*o);
    for (Object* o : old)
        if (!o->Liveness().expired()) world.FinishDestroy(*o);

    // The roots that stay (by liveness token, so a freed root's reused address is not mistaken for one).
    std::vector<std::weak_ptr<const bool>> before;
    for (const auto& root : world.roots) before.push_back(root->Liveness());
    auto stayed = [&](const Object& o) {
        auto token = o.Liveness();
        return std::any_of(before.begin(), before.end(), [&](const auto& b) {
            return !b.owner_before(token) && !token.owner_before(b);
        });
    };
    activeScene_ = name;
    {
        SuspendLifecycle hold(world);
        if (builder) builder();
    }
    std::vector<Ref<Object>> created;
    for (const auto& root : world.roots)
        if (!root->IsDestroyed() && !stayed(*root)) created.emplace_back(root.get());
    co_return created;
}

std::vector<Object*> SceneManager::Roots() { return Runtime::Current().RootObjects(); }

}  // namespace Engine
