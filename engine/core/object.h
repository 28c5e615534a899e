#pragma once
// Object: a scene object with a name, a transform, an ordered list of children and a list of components.
//
// Ownership: a parent owns its children; the Runtime owns root objects; reparenting moves ownership.
// Lifecycle hooks of the components are driven from here and from the Runtime (see component.h).
// Everything here runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/liveness.h"
#include "engine/core/transform.h"

namespace Engine {

class Component;
class Runtime;

class Object {
public:
    // A new, active object: a root of the active scene, or the last child of `parent`.
    // Requires a live Runtime (throws std::logic_error "No engine runtime" otherwise).
    static Object* Create(std::string name, Object* parent = nullptr);

    // Marks the object and its children destroyed (Refs read null, IsDestroyed() is true, their components
    // no longer update) and frees them at the end of the frame, after OnDisable/OnDestroy. Safe to call
    // twice and with nullptr.
    static void Destroy(Object* object);
    // The same for one component: it is detached and freed at the end of the frame.
    static void Destroy(Component* component);
    // Destroys at once (OnDisable/OnDestroy, then freed). Do not call it on the object whose hook is running.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Component* component);

    // Clones `original` and its subtree: names, transform values, active flags and components (through
    // Component::Clone). The clone is placed under `parent` with the original's local values (or as a root).
    // Throws std::logic_error naming the component when one cannot be cloned; nothing is created then.
    // The clone's components receive Awake/OnEnable only once the whole tree exists.
    static Object* Instantiate(const Object& original, Object* parent = nullptr);
    static Object* Instantiate(const Object& original, std::string name, Object* parent = nullptr);
    // Clones the component's object and answers the clone's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& original, Object* parent = nullptr);

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Object* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object* GetChild(std::size_t index) const;  // nullptr when out of range
    std::vector<Object*> Children() const;      // a snapshot, safe to iterate while changing the tree
    // Finds a direct child by name (nullptr when none).
    Object* FindChild(std::string_view name) const;
    // Moves this object under `parent` (nullptr: a root). With worldPositionStays the world position,
    // z rotation and scale are kept (local values recomputed), otherwise the local values are kept.
    // Throws std::invalid_argument when `parent` is this object or one of its descendants.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;

    // Adds a new component. On an active object it receives Awake and (when enabled) OnEnable before this
    // returns; on an inactive one at its first activation. Its Start and Update begin next frame.
    template <class T, class... A>
        requires std::is_base_of_v<Component, T>
    T& AddComponent(A&&... args);

    // The first component that is a T (by dynamic_cast: base classes match too), or nullptr.
    template <class T> T* GetComponent() const;
    // GetComponent<T>(), or a new T added (as AddComponent<T>(args...)) when there is none; the
    // arguments are used only then.
    template <class T, class... A>
        requires std::is_base_of_v<Component, T>
    T& GetOrAddComponent(A&&... args);
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then the subtree depth-first; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then the ancestors; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    // Grows whenever a component is added to or removed from this object: a reader that keeps what it
    // found among the components, with the version it saw, knows when to look again.
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }
    Component* GetComponentAt(std::size_t index) const;

    // Marked destroyed (by Destroy, DestroyImmediate or a scene load); freed at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }
    // Keeps this root object (and its subtree) alive across scene loads. Ignored (with a warning) on a
    // child object.
    void DontDestroyOnLoad();
    bool IsDontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // The liveness token Ref<T> watches (true while alive, false once destroyed).
    std::weak_ptr<const bool> Liveness() const { return AliveFlag(alive_); }

private:
    friend class Runtime;
    friend class Component;
    friend class Transform;
    friend struct RuntimeWorld;

    // `componentSlots`: room for that many component tokens next to the object's own (see liveness.h).
    Object(std::string name, std::size_t componentSlots);
    Component& Attach(std::unique_ptr<Component> component);
    // Gives an attached component its token: the next spare slot next to the object's, or its own.
    void GiveToken(Component& component);
    std::unique_ptr<Object> CloneTree(Object* cloneParent) const;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // A walk over a big tree's objects (marking, freeing) meets a few cache misses on each: it asks for
    // their memory ahead, step by step. First the object itself, then both ends of its component list
    // (a dozen pointers span two lines) and its token, then its components (Component::Prefetch).
    static void PrefetchShell(const Object& o) {
        const auto* bytes = reinterpret_cast<const char*>(&o);
        for (std::size_t at = 0; at < sizeof(Object); at += 64) __builtin_prefetch(bytes + at);
    }
    static void PrefetchComponentList(const Object& o) {
        __builtin_prefetch(o.components_.data());
        if (!o.components_.empty()) __builtin_prefetch(&o.components_.back());
        __builtin_prefetch(o.alive_.get());
    }

    std::string name_;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // How many of them receive OnTransformChanged (Component::ReceiveTransformChanges).
    std::uint32_t transformReceivers_ = 0;
    std::uint64_t componentsVersion_ = 1;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    std::shared_ptr<LivenessToken> alive_;  // the first token of the first allocation
    // The allocation components' tokens are given from: tokenSlots_ tokens, tokensGiven_ of them given.
    std::shared_ptr<LivenessToken> tokens_;
    std::uint32_t tokenSlots_ = 1;
    std::uint32_t tokensGiven_ = 1;
};

}  // namespace Engine

// Component's definition must be complete for the templates below; component.h includes this header
// after its class definition, so either include order works.
#include "engine/core/component.h"

namespace Engine {

template <class T, class... A>
    requires std::is_base_of_v<Component, T>
T& Object::AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    Component::DescribeAs<T>(*component);
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T, class... A>
    requires std::is_base_of_v<Component, T>
T& Object::GetOrAddComponent(A&&... args) {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>(std::forward<A>(args)...);
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T& original, Object* parent) {
    const Object& source = original.GetObject();
    // The clone holds the original's live components in the same order.
    std::size_t index = 0;
    for (const auto& c : source.components_) {
        if (c.get() == &original) break;
        if (!c->destroyed_) ++index;
    }
    Object* clone = Instantiate(source, parent);
    return index < clone->components_.size() ? dynamic_cast<T*>(clone->components_[index].get()) : nullptr;
}

}  // namespace Engine
