#include "engine/core/runtime_world.h"

#include <algorithm>
#include <exception>

#include "engine/log/log.h"

namespace Engine {
namespace {

void LogHookFault(Component& c, const char* hook, const char* what) {
    Log::Error("Exception in " + TypeName(c) + "." + hook + " on '" + c.GetObject().Name() + "': " + what);
}

}  // namespace

void RuntimeWorld::CallHook(Component& c, const char* hook, void (Component::*fn)()) {
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        LogHookFault(c, hook, e.what());
    } catch (...) {
        LogHookFault(c, hook, "unknown exception");
    }
}

void RuntimeWorld::CallUpdate(Component& c, float dt) {
    try {
        c.Update(dt);
    } catch (const std::exception& e) {
        LogHookFault(c, "Update", e.what());
    } catch (...) {
        LogHookFault(c, "Update", "unknown exception");
    }
}

void RuntimeWorld::Register(Component& c) {
    c.sequence_ = nextSequence++;
    added.push_back({&c, LivenessWatch(c.alive_), c.ExecutionOrder(), c.sequence_});
}

void RuntimeWorld::Reconcile(Component& c) {
    if (suspendDepth > 0) {
        reconcileLater.push_back({c.object_, LivenessWatch(c.object_->alive_)});
        return;
    }
    ReconcileNow(c);
}

void RuntimeWorld::ReconcileTree(Object& o) {
    if (suspendDepth > 0) {
        reconcileLater.push_back({&o, LivenessWatch(o.alive_)});
        return;
    }
    ReconcileTreeNow(o);
}

void RuntimeWorld::ReconcileNow(Component& c) {
    auto active = [&] { return !c.destroyed_ && c.object_->ActiveInHierarchy(); };
    if (!c.awoken_ && active()) {
        // Awake may free its own component; only then is it watched (OnEnable and OnDisable are the last
        // thing done here, and a teardown of many things takes no handle per component).
        const LivenessWatch alive(c.alive_);
        c.awoken_ = true;
        CallHook(c, "Awake", &Component::Awake);
        if (alive.Freed()) return;
    }
    bool want = c.awoken_ && c.enabled_ && active();
    if (want && !c.enabledState_) {
        c.enabledState_ = true;
        CallHook(c, "OnEnable", &Component::OnEnable);
    } else if (!want && c.enabledState_) {
        c.enabledState_ = false;
        CallHook(c, "OnDisable", &Component::OnDisable);
    }
}

void RuntimeWorld::ReconcileTreeNow(Object& o) { ReconcileTreeNow(o, LivenessWatch(o.alive_)); }

void RuntimeWorld::ReconcileTreeNow(Object& o, const LivenessWatch& alive) {
    // Index loops: hooks may add components or children; those added are reconciled on their own.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        ReconcileNow(*o.components_[i]);
        if (alive.Freed()) return;
    }
    std::vector<PendingObject> children;
    children.reserve(o.children_.size());
    for (const auto& child : o.children_) children.push_back({child.get(), LivenessWatch(child->alive_)});
    for (const auto& child : children) {
        if (alive.Freed()) return;
        if (!child.alive.Freed() && child.object->parent_ == &o) ReconcileTreeNow(*child.object, child.alive);
    }
}

void RuntimeWorld::Resume() {
    if (--suspendDepth > 0) return;
    // Reconciling may suspend again (a builder instantiating a prefab from Awake): take the list first.
    while (!reconcileLater.empty()) {
        std::vector<PendingObject> pending;
        pending.swap(reconcileLater);
        for (const auto& p : pending)
            if (!p.alive.Freed()) ReconcileTreeNow(*p.object, p.alive);
    }
}

void RuntimeWorld::NotifyTransformChanged(Object& o, TransformChange change) {
    if (o.transformReceivers_ == 0) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->receivesTransformChanges_ && !c->destroyed_) c->OnTransformChanged(change);
    }
}

void RuntimeWorld::MarkDestroyed(Object& o, std::vector<OwedComponent>* awoken) {
    o.destroyed_ = true;
    o.alive_->alive = false;
    for (const auto& c : o.components_) {
        c->destroyed_ = true;
        c->alive_->alive = false;
        if (!awoken || !c->awoken_ || c->destroyDone_) continue;
        // A hook the class keeps empty is settled here, while the component is at hand: the walks of
        // the hooks come back only to components that have one of theirs still owed (in a level of many
        // things, most of its components have neither).
        if (c->inheritsOnDisable_) c->enabledState_ = false;
        if (c->inheritsOnDestroy_) c->destroyDone_ = true;
        if (c->enabledState_ || !c->destroyDone_) awoken->push_back({c.get(), c->footprint_});
    }
    // A level's root has its things as children, each a few cache misses: the memory of those ahead is
    // asked for meanwhile, step by step.
    const auto& children = o.children_;
    const std::size_t n = children.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 12 < n) Object::PrefetchShell(*children[i + 12]);
        if (i + 8 < n) Object::PrefetchComponentList(*children[i + 8]);
        if (i + 4 < n)
            for (const auto& c : children[i + 4]->components_) __builtin_prefetch(c.get());
        MarkDestroyed(*children[i], awoken);
    }
}

void RuntimeWorld::CollectOwedOnDestroy(Object& o, std::vector<PendingComponent>& out) {
    for (const auto& c : o.components_)
        if (c->awoken_ && !c->destroyDone_) out.push_back({c.get(), LivenessWatch(c->alive_)});
    for (const auto& child : o.children_) CollectOwedOnDestroy(*child, out);
}

void RuntimeWorld::FinishDestroy(Object& o) {
    const LivenessWatch alive(o.alive_);
    // Children added since the Destroy call go too. The components owed an OnDestroy are listed on the
    // way, in tree order, with their sizes: those owed an OnDisable are among them (only what woke was
    // enabled), so neither hook's walk goes over the tree again, and no weak handle is taken per object
    // or component.
    std::vector<OwedComponent> owed;
    MarkDestroyed(o, &owed);
    const std::uint64_t freesBefore = frees, editsBefore = treeEdits;
    // The lists hold while no hook freed anything or moved an object.
    auto listsHold = [&] { return frees == freesBefore && treeEdits == editsBefore; };
    // OnDisable for the whole subtree first, then OnDestroy, as the hooks of one object may still talk to
    // the others while being disabled. What is destroyed is never enabled again, so each component
    // listed that is enabled is disabled as the walk of the tree would (unless a hook did it first).
    bool listHolds = true;
    for (std::size_t i = 0; listHolds && i < owed.size(); ++i) {
        if (i + 64 < owed.size()) Component::Prefetch(owed[i + 64].component, owed[i + 64].footprint);
        Component& c = *owed[i].component;
        if (!c.enabledState_) continue;
        c.enabledState_ = false;
        CallHook(c, "OnDisable", &Component::OnDisable);
        listHolds = listsHold();
    }
    // A hook that freed or moved something: the rest of the subtree is walked as it stands now (what was
    // disabled already is passed over).
    if (!listHolds && !alive.Freed()) ReconcileTreeNow(o, alive);
    if (alive.Freed()) return;
    listHolds = listsHold();
    for (std::size_t i = 0; listHolds && i < owed.size(); ++i) {
        // The components ahead are asked for while this one's hook runs: in a big tree each is a cache
        // miss, and they no longer come one after the other.
        if (i + 64 < owed.size()) Component::Prefetch(owed[i + 64].component, owed[i + 64].footprint);
        Component& c = *owed[i].component;
        if (c.destroyDone_) continue;
        c.destroyDone_ = true;
        CallHook(c, "OnDestroy", &Component::OnDestroy);
        listHolds = frees == freesBefore || i + 1 == owed.size();
    }
    if (!listHolds) {
        // Otherwise those still owed one are taken again from the tree, each watched.
        if (alive.Freed()) return;
        std::vector<PendingComponent> rest;
        CollectOwedOnDestroy(o, rest);
        for (const auto& p : rest) {
            if (p.alive.Freed() || p.component->destroyDone_) continue;
            p.component->destroyDone_ = true;
            CallHook(*p.component, "OnDestroy", &Component::OnDestroy);
        }
    }
    if (alive.Freed()) return;
    std::unique_ptr<Object> owned = Detach(o);
    ++frees;
    owned.reset();
}

void RuntimeWorld::FinishDestroy(Component& c) {
    const LivenessWatch alive(c.alive_);
    ReconcileNow(c);  // OnDisable
    if (alive.Freed()) return;
    if (c.awoken_ && !c.destroyDone_) {
        c.destroyDone_ = true;
        CallHook(c, "OnDestroy", &Component::OnDestroy);
        if (alive.Freed()) return;
    }
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    ++c.object_->componentsVersion_;
    if (c.receivesTransformChanges_) --c.object_->transformReceivers_;
    ++frees;
    owned.reset();
}

void RuntimeWorld::FlushDestroys() {
    // Hooks may destroy more objects: repeat until nothing is pending.
    while (!destroyComponents.empty() || !destroyObjects.empty()) {
        std::vector<PendingComponent> components;
        components.swap(destroyComponents);
        for (const auto& p : components)
            if (!p.alive.Freed()) FinishDestroy(*p.component);
        std::vector<PendingObject> objects;
        objects.swap(destroyObjects);
        for (const auto& p : objects)
            if (!p.alive.Freed()) FinishDestroy(*p.object);
    }
}

void RuntimeWorld::DestroyAll() {
    FlushDestroys();
    // Roots in reverse creation order; hooks may create more objects, which go too. An OnDestroy that
    // keeps creating objects cannot hold the teardown forever: after a few rounds the rest is freed
    // without hooks.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        std::vector<PendingObject> snapshot;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) snapshot.push_back({it->get(), LivenessWatch((*it)->alive_)});
        for (const auto& p : snapshot)
            if (!p.alive.Freed()) FinishDestroy(*p.object);
        FlushDestroys();
    }
    if (!roots.empty()) {
        Log::Warning("Runtime teardown: objects created during teardown were freed without OnDestroy");
        std::vector<std::unique_ptr<Object>> rest;
        rest.swap(roots);
        rest.clear();
    }
}

std::unique_ptr<Object> RuntimeWorld::Detach(Object& o) {
    auto& siblings = Siblings(o);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    ++treeEdits;
    owned->parent_ = nullptr;
    return owned;
}

std::vector<std::unique_ptr<Object>>& RuntimeWorld::Siblings(Object& o) {
    return o.parent_ ? o.parent_->children_ : roots;
}

}  // namespace Engine
