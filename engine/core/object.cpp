#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime_world.h"
#include "engine/log/log.h"

namespace Engine {

namespace {

// Component slots beyond those an object is made with: an object made empty gets a handful of
// components, and a clone's keepers (a pool, an entity manager) add their marks to it.
constexpr std::size_t kSpareComponentSlots = 8;
// The slots of an object made empty, its own token included. Sixteen tokens take the allocator's same
// 80-byte block that nine did, and an object built piece by piece (a level's thing has up to a dozen
// components) then needs no second block of tokens, which its teardown would wait on once more.
constexpr std::size_t kEmptyObjectComponentSlots = 15;

}  // namespace

Object::Object(std::string name, std::size_t componentSlots)
    : name_(std::move(name)), transform_(*this), tokenSlots_(static_cast<std::uint32_t>(1 + componentSlots)) {
    std::shared_ptr<LivenessToken[]> tokens = std::make_shared<LivenessToken[]>(tokenSlots_);
    alive_ = std::shared_ptr<LivenessToken>(tokens, &tokens[0]);
    tokens_ = alive_;
}

Object::~Object() {
    alive_->alive = false;
    // Children go first to last, taken out of the list first so that none sees a sibling half freed. A big
    // level's things then go back to the allocator in the order it handed them out (last to first took a
    // sixth longer), and the memory of the next ones is asked for while one is being freed.
    {
        std::vector<std::unique_ptr<Object>> going;
        going.swap(children_);
        const std::size_t n = going.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 10 < n) PrefetchShell(*going[i + 10]);
            if (i + 6 < n) PrefetchComponentList(*going[i + 6]);
            if (i + 3 < n)
                for (const auto& c : going[i + 3]->components_) __builtin_prefetch(c.get());
            if (i + 1 < n)
                for (const auto& c : going[i + 1]->components_) Component::Prefetch(c.get(), c->footprint_);
            going[i].reset();
        }
    }
    while (!components_.empty()) components_.pop_back();
    alive_->freed = true;
}

void Object::GiveToken(Component& component) {
    if (component.alive_) return;  // asked for before it was attached
    if (tokensGiven_ == tokenSlots_) {
        // Out of slots: one more allocation, for as many components again as the object has now.
        tokenSlots_ = static_cast<std::uint32_t>(std::max<std::size_t>(kSpareComponentSlots, components_.size()));
        std::shared_ptr<LivenessToken[]> tokens = std::make_shared<LivenessToken[]>(tokenSlots_);
        tokens_ = std::shared_ptr<LivenessToken>(tokens, &tokens[0]);
        tokensGiven_ = 0;
    }
    component.alive_ = std::shared_ptr<LivenessToken>(tokens_, tokens_.get() + tokensGiven_++);
}

Object* Object::Create(std::string name, Object* parent) {
    RuntimeWorld& world = RuntimeWorld::Get();
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), kEmptyObjectComponentSlots));
    Object* o = owned.get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        if (parent->destroyed_) RuntimeWorld::MarkDestroyed(*o);  // freed with its parent
    } else {
        world.roots.push_back(std::move(owned));
    }
    return o;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    RuntimeWorld& world = RuntimeWorld::Get();
    RuntimeWorld::NotifyTransformChanged(*object, TransformChange::Hierarchy);
    RuntimeWorld::MarkDestroyed(*object);
    world.destroyObjects.push_back({object, LivenessWatch(object->alive_)});
}

void Object::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    RuntimeWorld& world = RuntimeWorld::Get();
    component->destroyed_ = true;
    component->alive_->alive = false;
    world.destroyComponents.push_back({component, LivenessWatch(component->alive_)});
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    RuntimeWorld& world = RuntimeWorld::Get();
    if (!object->destroyed_) RuntimeWorld::NotifyTransformChanged(*object, TransformChange::Hierarchy);
    world.FinishDestroy(*object);  // marks the subtree first
}

void Object::DestroyImmediate(Component* component) {
    if (!component) return;
    RuntimeWorld& world = RuntimeWorld::Get();
    component->destroyed_ = true;
    component->alive_->alive = false;
    world.FinishDestroy(*component);
}

Object* Object::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Component* Object::GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only a change of the parent chain's state matters to the components below.
    if (!parent_ || parent_->ActiveInHierarchy()) RuntimeWorld::Get().ReconcileTree(*this);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("SetParent: '" + name_ + "' cannot be its own ancestor");
    RuntimeWorld& world = RuntimeWorld::Get();
    bool wasActive = ActiveInHierarchy();
    Vec3 position = transform_.Position();
    float rotation = transform_.RotationZ();
    Vec3 scale = transform_.LossyScale();

    RuntimeWorld::NotifyTransformChanged(*this, TransformChange::Hierarchy);
    std::unique_ptr<Object> owned = world.Detach(*this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        world.roots.push_back(std::move(owned));
    }
    if (worldPositionStays) KeepWorldValues(transform_, position, rotation, scale);
    transform_.MarkChanged();
    RuntimeWorld::NotifyTransformChanged(*this, TransformChange::Hierarchy);
    if (parent && parent->destroyed_) RuntimeWorld::MarkDestroyed(*this);
    if (ActiveInHierarchy() != wasActive) world.ReconcileTree(*this);
}

int Object::GetSiblingIndex() const {
    auto& siblings = RuntimeWorld::Get().Siblings(const_cast<Object&>(*this));
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = RuntimeWorld::Get().Siblings(*this);
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    ++RuntimeWorld::Get().treeEdits;
    std::size_t at = index < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(index), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    RuntimeWorld::NotifyTransformChanged(*this, TransformChange::Hierarchy);
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(RuntimeWorld::Get().Siblings(*this).size())); }

void Object::DontDestroyOnLoad() {
    if (parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + name_ + "' has a parent");
        return;
    }
    dontDestroyOnLoad_ = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    RuntimeWorld& world = RuntimeWorld::Get();
    Component& c = *component;
    c.object_ = this;
    GiveToken(c);
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (c.receivesTransformChanges_) ++transformReceivers_;
    if (destroyed_) {
        c.destroyed_ = true;
        c.alive_->alive = false;
    }
    world.Register(c);
    world.Reconcile(c);
    return c;
}

std::unique_ptr<Object> Object::CloneTree(Object* cloneParent) const {
    auto clone = std::unique_ptr<Object>(new Object(name_, components_.size() + kSpareComponentSlots));
    clone->parent_ = cloneParent;
    clone->activeSelf_ = activeSelf_;
    clone->transform_.localPosition_ = transform_.localPosition_;
    clone->transform_.localEuler_ = transform_.localEuler_;
    clone->transform_.localScale_ = transform_.localScale_;
    // Sized once: a level clones its templates by the thousand.
    clone->components_.reserve(components_.size());
    clone->children_.reserve(children_.size());
    for (const auto& c : components_) {
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy)
            throw std::logic_error("Instantiate: component " + TypeName(*c) + " on '" + name_ +
                                   "' cannot be cloned");
        copy->object_ = clone.get();
        clone->GiveToken(*copy);
        if (copy->receivesTransformChanges_) ++clone->transformReceivers_;
        clone->components_.push_back(std::move(copy));
        ++clone->componentsVersion_;
    }
    for (const auto& child : children_) clone->children_.push_back(child->CloneTree(clone.get()));
    return clone;
}

Object* Object::Instantiate(const Object& original, Object* parent) {
    return Instantiate(original, original.name_, parent);
}

Object* Object::Instantiate(const Object& original, std::string name, Object* parent) {
    RuntimeWorld& world = RuntimeWorld::Get();
    // Clone detached first: a component that cannot be cloned throws before anything joins the world.
    std::unique_ptr<Object> clone = original.CloneTree(parent);
    clone->name_ = std::move(name);
    Object* root = clone.get();

    SuspendLifecycle hold(world);
    if (parent) {
        parent->children_.push_back(std::move(clone));
    } else {
        world.roots.push_back(std::move(clone));
    }
    // Register in tree order so the clone's components update in the same order as the original's.
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_) world.Register(*c);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (parent && parent->destroyed_) RuntimeWorld::MarkDestroyed(*root);
    world.ReconcileTree(*root);
    return root;
}

}  // namespace Engine
