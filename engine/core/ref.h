#pragma once
// Ref<T>: a weak reference to an Object or a Component that reads as null once its target is destroyed.
//
// Every Object and Component owns a liveness token; a Ref keeps a weak handle to it. The token turns
// false when the target is marked destroyed (Object::Destroy, a scene load) and expires when the target is
// freed, so asynchronous code can ask "is it still alive after this co_await?" without touching freed
// memory. Main thread only.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = target->Liveness();
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or nullptr once it was destroyed (or when the Ref is empty).
    T* Get() const {
        auto alive = alive_.lock();
        return alive && *alive ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Throws std::logic_error when the target is gone: reaching through a dead Ref is a fault.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = Get();
        if (!p) throw std::logic_error("Ref: the referenced object was destroyed");
        return *p;
    }
    void Reset() {
        target_ = nullptr;
        alive_.reset();
    }
    // Two Refs are equal when they read as the same pointer (two dead Refs are equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace Engine
