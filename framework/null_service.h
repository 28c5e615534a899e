#pragma once
// The null object of a service interface: an implementation that does nothing and answers the neutral
// value (empty, zero, false, a completed task with the answer the real service gives when it cannot act).
// A null class declares itself the null object of its interface next to its definition:
//
//   template <>
//   struct Ovra::NullServiceOf<Ovra::IAudioManager> {
//       using type = NullAudioManager;
//   };
//
// and a caller to whom a missing service is no fault resolves the service or that null object in one call:
//
//   std::shared_ptr<Ovra::IAudioManager> audio = Ovra::ServiceOrNull<Ovra::IAudioManager>();
//   audio->PlaySound(id);   // without an audio service: nothing is heard
#include <concepts>
#include <memory>

#include "framework/service_locator.h"

namespace Ovra {

// Specialised for each interface that has a null object; `type` names the null class.
template <class T>
struct NullServiceOf;

template <class T>
concept HasNullService = NamedService<T> && requires {
    typename NullServiceOf<T>::type;
    requires std::derived_from<typename NullServiceOf<T>::type, T>;
};

// The service registered under the name of T, or else the one null object of T (shared by every
// caller; it holds no state worth separating).
template <HasNullService T>
std::shared_ptr<T> ServiceOrNull() {
    if (std::shared_ptr<T> service = ServiceLocator::TryResolve<T>()) return service;
    static const std::shared_ptr<T> null = std::make_shared<typename NullServiceOf<T>::type>();
    return null;
}

}  // namespace Ovra
