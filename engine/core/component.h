#pragma once
// Component: behaviour attached to an Object, with lifecycle hooks called by the engine.
//
// Lifecycle (all on the main thread):
//   Awake      once, when added to an object that is active in the hierarchy, or at the object's first
//              activation (also for a disabled component).
//   OnEnable   each time the component becomes enabled on an object active in the hierarchy.
//   Start      once, before its first Update, at the update stage of the next frame (only while active
//              and enabled; a component enabled later starts at the next frame after that).
//   Update     each frame while active and enabled, ordered by ExecutionOrder(), then creation order.
//   OnDisable  when it stops being enabled-and-active (disabled, object deactivated, destroyed).
//   OnDestroy  once, at the end of the frame it was destroyed in (only if Awake ran).
// A fault (exception) in a hook is logged and does not stop the frame. When a tree goes, a component whose
// class keeps the empty OnDisable below reads as not active-and-enabled from the start, before the OnDisable
// of any other component of the tree runs.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/liveness.h"

namespace Engine {

class Object;
class Transform;

// What changed about an object's place, for Component::OnTransformChanged.
enum class TransformChange {
    Local,      // its own position, rotation or scale was set
    Hierarchy,  // it is about to leave its parent or has just joined one (re-parented, destroyed), or it
                // moved among its siblings
};

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // The owning object (not available in the constructor: the component is attached after it).
    Object& GetObject() const { return *object_; }
    // False until the component is attached to its object (a clone being made, say).
    bool IsAttached() const { return object_ != nullptr; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Marked destroyed (itself or its object).
    bool IsDestroyed() const { return destroyed_; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Lower values update first; equal values in creation order. Read once, when the component is added.
    virtual int ExecutionOrder() const { return 0; }
    // A copy for Object::Instantiate; nullptr (the default) means "cannot be cloned".
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // The liveness token Ref<T> watches (true while alive, false once destroyed).
    std::weak_ptr<const bool> Liveness() const;

protected:
    Component() = default;
    // Copies the enabled flag and what the class asked to receive: the copy is a new, unattached
    // component with its own lifecycle.
    Component(const Component& other)
        : enabled_(other.enabled_), receivesTransformChanges_(other.receivesTransformChanges_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default does nothing and tells the runtime so: a component that keeps it leaves the per-frame
    // update loop after its first update.
    virtual void Update(float /*dt*/) { updateInherited_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called at once on the live components of the object whose place changed (not on its descendants,
    // whose world values follow): layouts above the core mark what they must redo. Only a component
    // that called ReceiveTransformChanges() is called.
    virtual void OnTransformChanged(TransformChange /*change*/) {}
    // A class that overrides OnTransformChanged calls this in its constructor, before the component is
    // attached. An object tells its changes only to such components, so a moving object whose
    // components do not care (a body's pose written back at every step) pays nothing for them.
    void ReceiveTransformChanges() { receivesTransformChanges_ = true; }

private:
    friend class Object;
    friend class Runtime;
    friend struct RuntimeWorld;
    template <class, class> friend class Cloneable;

    Object* object_ = nullptr;
    std::uint64_t sequence_ = 0;  // creation order, for the update order
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyDone_ = false;  // OnDestroy delivered
    bool updateInherited_ = false;  // Update is this class's empty one
    bool receivesTransformChanges_ = false;
    // The size of the whole component, where the code that made it knew its class (AddComponent, Clone),
    // else 0: a teardown asks for the memory of the components ahead, all of it and not only the first line.
    std::uint32_t footprint_ = 0;
    // Known where the footprint is: the class keeps Component's own (empty) OnDisable / OnDestroy, so a
    // teardown settles that hook's state while marking and does not come back to the component for it.
    bool inheritsOnDisable_ = false;
    bool inheritsOnDestroy_ = false;
    // Records what the code that made `c` knows of its class T, the class it was made as.
    template <class T> static void DescribeAs(Component& c) {
        c.footprint_ = sizeof(T);
        c.inheritsOnDisable_ = InheritsOnDisable<T>();
        c.inheritsOnDestroy_ = InheritsOnDestroy<T>();
    }
    // Whether T keeps Component's hook. A hook that a class between redeclares is out of reach from here
    // unless public, and a reachable one is not Component's: both answer false.
    template <class T> static constexpr bool InheritsOnDisable() {
        if constexpr (requires { &T::OnDisable; }) return std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>;
        return false;
    }
    template <class T> static constexpr bool InheritsOnDestroy() {
        if constexpr (requires { &T::OnDestroy; }) return std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>;
        return false;
    }
    // Asks for the memory of `c`, `footprint` bytes of it (at least its first line), ahead of a walk that
    // reaches it: in a big teardown each line is otherwise a cache miss.
    static void Prefetch(const Component* c, std::uint32_t footprint) {
        const auto* bytes = reinterpret_cast<const char*>(c);
        __builtin_prefetch(bytes);
        for (std::uint32_t at = 64; at < footprint; at += 64) __builtin_prefetch(bytes + at);
    }
    // Given by the object when attached (see liveness.h); made on demand before that.
    mutable std::shared_ptr<LivenessToken> alive_;
};

// Implements Clone() with Derived's copy constructor:
//   class Spin : public Cloneable<Spin> { ... };
//   class Boss : public Cloneable<Boss, Enemy> { ... };   // Enemy derives from Component
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        Component::DescribeAs<Derived>(*copy);
        return copy;
    }
};

}  // namespace Engine

#include "engine/core/object.h"

namespace Engine {

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return object_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
