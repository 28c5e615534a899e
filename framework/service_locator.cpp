/*
 * Keeps the process-wide map from registry name to service that the typed templates of the header
 * work on. Typed calls also teach the name cache, and the untyped Provide reads it, so a type's
 * name must be remembered before an object of that type can be provided untyped.
 */
#include "framework/service_locator.h"

#include <map>
#include <typeindex>
#include <utility>

#include "framework/service_name_cache.h"

namespace Ovra {
namespace {

struct Registry {
    // std::less<> lets find() take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<IService>, std::less<>> services;
    Internal::ServiceNameCache names;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void ServiceLocator::Provide(std::shared_ptr<IService> service) {
    if (!service) throw std::invalid_argument("ServiceLocator::Provide: the service is null");
    // typeid of the dereferenced pointer gives the dynamic type. An unknown type throws here,
    // before the map is touched.
    const std::string name = registry().names.GetServiceName(std::type_index(typeid(*service)));
    ProvideNamed(name, std::move(service));
}

void ServiceLocator::Reset() {
    registry().services.clear();
    registry().names.Clear();
}

void ServiceLocator::Remember(const std::type_info& type, std::string_view name) {
    registry().names.Remember(std::type_index(type), name);
}

void ServiceLocator::ProvideNamed(std::string_view name, std::shared_ptr<IService> service) {
    auto& services = registry().services;
    if (const auto it = services.find(name); it != services.end()) {
        // Keep the old service alive while it tears down, even if Destroy() provides something.
        const std::shared_ptr<IService> old = it->second;
        old->Destroy();
    }
    // Looks the name up again because Destroy() may have changed the map, which could leave the
    // earlier iterator invalid.
    services.insert_or_assign(std::string(name), std::move(service));
}

std::shared_ptr<IService> ServiceLocator::ExchangeNamed(std::string_view name, std::shared_ptr<IService> service) {
    auto& services = registry().services;
    std::shared_ptr<IService> old;
    if (const auto it = services.find(name); it != services.end()) {
        old = std::move(it->second);
        services.erase(it);
    }
    // A null service leaves the name unregistered, since the old entry is already erased.
    if (service) services.emplace(std::string(name), std::move(service));
    return old;
}

std::shared_ptr<IService> ServiceLocator::Find(std::string_view name) {
    auto& services = registry().services;
    const auto it = services.find(name);
    return it == services.end() ? nullptr : it->second;
}

}  // namespace Ovra
