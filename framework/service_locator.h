#pragma once
// The process-wide service registry: one service object per registry name (see service.h).
// The composition root provides every service after their start-up; components resolve them later:
//
//   Ovra::ServiceLocator::Provide(std::make_shared<DefaultStoreManager>(...));
//   auto store = Ovra::ServiceLocator::Resolve<IStoreManager>();   // std::shared_ptr<IStoreManager>
//   auto maybe = Ovra::ServiceLocator::TryResolve<IStoreManager>(); // null when none is registered
//
// A type without a registry name does not compile with either call. Main thread only; no lock.
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/service.h"

namespace Ovra {

class ServiceLocator {
public:
    // Registers the service under the name of T. A service already registered under that name is
    // destroyed (Destroy()) first, also when it is this very object, which then stays registered.
    template <NamedService T>
    static void Provide(std::shared_ptr<T> service) {
        if (!service) throw std::invalid_argument("ServiceLocator::Provide: the service is null");
        const std::string_view name = RememberName<T>(typeid(*service));
        ProvideNamed(name, std::move(service));
    }

    // Registers a service whose static type says nothing: its registry name is the one remembered
    // for its dynamic type (by an earlier typed call or ServiceLocator::RememberName<T>()). Fails with
    // std::runtime_error "The requested service is not registered: " + the short type name, leaving
    // the registry unchanged, when no name is known.
    static void Provide(std::shared_ptr<IService> service);

    // A class without exactly one named service interface cannot be provided (rather than falling
    // back to the untyped form above and failing at run time).
    template <class T>
        requires(!NamedService<T> && !std::same_as<T, IService>)
    static void Provide(std::shared_ptr<T> service) = delete;

    // The service registered under the name of T. Fails with std::runtime_error
    // "Cannot find the requested service: " + name when nothing is registered under the name or the
    // registered object does not implement T.
    template <NamedService T>
    static std::shared_ptr<T> Resolve() {
        auto service = TryResolve<T>();
        if (!service) throw std::runtime_error("Cannot find the requested service: " + std::string(T::ServiceName));
        return service;
    }

    // The service registered under the name of T, or null when nothing is registered under the name or
    // the registered object does not implement T. For callers to whom a missing service is no fault
    // (see ServiceOrNull in null_service.h).
    template <NamedService T>
    static std::shared_ptr<T> TryResolve() {
        return std::dynamic_pointer_cast<T>(Find(RememberName<T>(typeid(T))));
    }

    // Registers `service` (null: nothing) under the name of T without destroying the service it replaces,
    // which it returns (null when there was none). For services installed for a while (ScopedService).
    template <NamedService T>
    static std::shared_ptr<IService> Exchange(std::shared_ptr<T> service) {
        const std::string_view name = service ? RememberName<T>(typeid(*service)) : RememberName<T>(typeid(T));
        return ExchangeNamed(name, std::move(service));
    }

    // Teaches the name of T for the untyped Provide.
    template <NamedService T>
    static void RememberName() {
        RememberName<T>(typeid(T));
    }

    // Forgets every service without destroying any, and every remembered name (tests).
    static void Reset();
    // Destroys every registered service (Destroy(), which ends the subscriptions services hold on one
    // another), then forgets them as Reset() does. Tests that start the game again in one process use
    // it so the first run's services really go away.
    static void DestroyAll();

private:
    template <NamedService T>
    static std::string_view RememberName(const std::type_info& dynamicType) {
        Remember(typeid(T), T::ServiceName);
        Remember(dynamicType, T::ServiceName);
        return T::ServiceName;
    }
    static void Remember(const std::type_info& type, std::string_view name);
    static void ProvideNamed(std::string_view name, std::shared_ptr<IService> service);
    static std::shared_ptr<IService> Find(std::string_view name);
    static std::shared_ptr<IService> ExchangeNamed(std::string_view name, std::shared_ptr<IService> service);
};

}  // namespace Ovra
