#pragma once
// The contract of every long-lived facility (data, time, audio, store, ...). A service interface
// derives (virtually) from IService and names itself for the registry with a static member:
//
//   struct IStoreManager : virtual Ovra::IService {
//       static constexpr std::string_view ServiceName = "IStoreManager";
//       ...
//   };
//
// A class implementing the interface inherits the name. A class implementing two named interfaces
// has an ambiguous name and cannot be registered (it does not compile), so every service class has
// exactly one named interface. IService itself and observer-manager interfaces carry no name.
#include <concepts>
#include <string_view>

#include "engine/tasks/task.h"

namespace Ovra {

struct IService {
    virtual ~IService() = default;
    // Ready when the task answers true. A service whose start-up is asynchronous runs it once and
    // hands the same task to every caller.
    virtual Engine::Task<bool> Initialize() = 0;
    // Releases what the service holds.
    virtual void Destroy() = 0;
};

// A service type with exactly one registry name (its own or its interface's).
template <class T>
concept NamedService = std::derived_from<T, IService> && requires {
    { T::ServiceName } -> std::convertible_to<std::string_view>;
};

}  // namespace Ovra
