#pragma once
// BindWeak: a member function bound to its object through a Ref, for callbacks that may outlive it.
//
//   button.AddListener(Engine::BindWeak(this, &ReviveDialog::OnPayButtonPressed));
//
// The callable forwards its arguments to the member while the object is alive and does nothing (and
// answers nothing) once it was destroyed. Main thread only, as Ref is.
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

template <class T, class Member, class Class>
    requires std::derived_from<T, Class>
auto BindWeak(T* target, Member Class::*member) {
    return [ref = Ref<T>(target), member]<class... Args>
        requires std::invocable<Member Class::*, T*, Args...>
    (Args&&... args) -> void {
        if (T* t = ref.Get()) std::invoke(member, t, std::forward<Args>(args)...);
    };
}

}  // namespace Engine
