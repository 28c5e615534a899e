#pragma once
// Internal to engine/core: the state of the object world behind Runtime, and the lifecycle machinery
// shared by Object, Component, Runtime and the scene and prefab loaders. Not a public header.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace Engine {

void KeepWorldValues(Transform& t, Vec3 worldPosition, float worldRotation, Vec3 worldScale);

// The readable type of a component, for messages ("Game::Spin").
std::string TypeName(const Component& component);

struct RuntimeWorld {
    struct Entry {
        Component* component;
        LivenessWatch alive;
        int order;
        std::uint64_t sequence;
    };
    struct Hook {
        int id;
        FrameStage stage;
        std::function<void(float)> fn;
        bool removed = false;
    };
    struct PendingObject {
        Object* object;
        LivenessWatch alive;
    };
    struct PendingComponent {
        Component* component;
        LivenessWatch alive;
    };
    // A component owed its last hooks, with its size: the walk asks for the memory of those ahead without
    // first waiting for their first line to tell it how big they are.
    struct OwedComponent {
        Component* component;
        std::uint32_t footprint;
    };

    RuntimeOptions options;
    SceneManager scenes;
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Entry> components;  // sorted by (order, sequence)
    std::vector<Entry> added;       // registered since the last Start stage
    std::vector<PendingObject> destroyObjects;
    std::vector<PendingComponent> destroyComponents;
    std::vector<PendingObject> reconcileLater;  // lifecycle calls held back while suspended
    int suspendDepth = 0;
    // Grow whenever an object or a component is freed, or an object leaves its place among its siblings:
    // a list of raw pointers taken before a hook ran is still good while both stay the same.
    std::uint64_t frees = 0;
    std::uint64_t treeEdits = 0;
    std::vector<std::shared_ptr<Hook>> hooks;
    int nextHookId = 1;
    std::uint64_t nextSequence = 1;
    double time = 0;
    float deltaTime = 0;
    std::uint64_t frameCount = 0;
    bool quit = false;
    std::function<bool()> frameGate;  // Run() holds its frames while this answers false
    bool inFrame = false;
    double virtualMs = 0;               // PumpFrames: virtual time asked for
    std::int64_t virtualMsApplied = 0;  // and what was applied to the clock
    // Runtime::Extension's state, in creation order (destroyed in reverse, after the objects).
    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeExtension>>> extensions;

    static RuntimeWorld& Get();  // the current runtime's world (throws "No engine runtime")

    void Register(Component& c);
    // Brings a component's hooks in line with its state: Awake once active, OnEnable/OnDisable as it
    // becomes (in)active-and-enabled. Held back while suspended.
    void Reconcile(Component& c);
    void ReconcileTree(Object& o);
    void ReconcileNow(Component& c);
    void ReconcileTreeNow(Object& o);
    // The same with a watch on o the caller holds (a big tree takes no second handle per object).
    void ReconcileTreeNow(Object& o, const LivenessWatch& alive);
    void Suspend() { ++suspendDepth; }
    void Resume();

    // Component::OnTransformChanged on o's live components.
    static void NotifyTransformChanged(Object& o, TransformChange change);
    // Marks o's subtree destroyed (Refs read null). With `awoken`, appends the subtree's components that
    // are owed an OnDestroy or an OnDisable, in tree order (a destroyed component is never woken nor
    // enabled again, so the list holds); a hook that the component's class keeps as Component's empty one
    // is counted as delivered on the way, so a component owed only such hooks is not listed.
    static void MarkDestroyed(Object& o, std::vector<OwedComponent>* awoken = nullptr);
    // Appends the subtree's components that are owed an OnDestroy, in tree order.
    static void CollectOwedOnDestroy(Object& o, std::vector<PendingComponent>& out);
    // OnDisable/OnDestroy over o's subtree, then detaches and frees it.
    void FinishDestroy(Object& o);
    void FinishDestroy(Component& c);
    void FlushDestroys();
    void DestroyAll();

    // Runs one hook; a fault is logged with the component's type and object, never thrown on.
    static void CallHook(Component& c, const char* hook, void (Component::*fn)());
    static void CallUpdate(Component& c, float dt);

    // Removes o from its parent's children or from the roots and hands over ownership.
    std::unique_ptr<Object> Detach(Object& o);
    std::vector<std::unique_ptr<Object>>& Siblings(Object& o);
};

// Holds lifecycle calls back while a tree is being built (scene builder, prefab, clone), so every
// component's Awake sees the whole tree; they run when the last guard ends.
class SuspendLifecycle {
public:
    explicit SuspendLifecycle(RuntimeWorld& world) : world_(world) { world_.Suspend(); }
    ~SuspendLifecycle() { world_.Resume(); }
    SuspendLifecycle(const SuspendLifecycle&) = delete;
    SuspendLifecycle& operator=(const SuspendLifecycle&) = delete;

private:
    RuntimeWorld& world_;
};

}  // namespace Engine
