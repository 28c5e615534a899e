/*
 * Maps resource paths to builder functions in one registry, and turns a path into an object by
 * creating it empty and running the builder on it while lifecycle hooks are held back. A builder
 * may change the registry, so no iterator into the map is used once it starts. Paths that miss are
 * remembered, which keeps a repeated request from filling the log.
 */
#include "engine/core/prefabs.h"

#include <map>
#include <set>

#include "engine/core/runtime_world.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, std::function<void(Object&)>, std::less<>> builders;
    std::set<std::string, std::less<>> missesLogged;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// "Prefabs/UI/BlockDialog" gives "BlockDialog"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Prefabs::Register(std::string path, std::function<void(Object&)> build) {
    Registry& r = TheRegistry();
    // Forgetting an earlier miss lets the path be logged again if it is unregistered later.
    r.missesLogged.erase(path);
    r.builders.insert_or_assign(std::move(path), std::move(build));
}

bool Prefabs::Has(std::string_view path) { return TheRegistry().builders.contains(path); }

Object* Prefabs::Instantiate(std::string_view path, Object* parent) {
    Registry& r = TheRegistry();
    auto it = r.builders.find(path);
    if (it == r.builders.end()) {
        if (r.missesLogged.emplace(path).second) Log::Error("Prefab not found: " + std::string(path));
        return nullptr;
    }
    RuntimeWorld& world = RuntimeWorld::Get();
    // A copy: the builder may register or unregister templates.
    std::function<void(Object&)> build = it->second;
    Object* o = nullptr;
    {
        SuspendLifecycle hold(world);
        o = Object::Create(LastSegment(path), parent);
        world.ReconcileTree(*o);
        try {
            if (build) build(*o);
        } catch (...) {
            // The half-built object already sits in the tree, so it is freed here, before the hold
            // ends.
            Object::DestroyImmediate(o);
            throw;
        }
    }
    return o;
}

void Prefabs::Unregister(std::string_view path) {
    Registry& r = TheRegistry();
    if (auto it = r.builders.find(path); it != r.builders.end()) r.builders.erase(it);
}

void Prefabs::Clear() {
    TheRegistry().builders.clear();
    TheRegistry().missesLogged.clear();
}

}  // namespace Engine
