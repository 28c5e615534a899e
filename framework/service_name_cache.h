#pragma once
// Registry names of service types known only at run time: learnt from the typed calls of the
// registry (or taught with Remember<T>()) and looked up by std::type_index, for the registry paths
// that only see an IService.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "framework/service.h"

namespace Ovra::Internal {

class ServiceNameCache {
public:
    // The compile-time name of T; also remembered for the type T.
    template <NamedService T>
    std::string_view GetServiceName() {
        Remember(typeid(T), T::ServiceName);
        return T::ServiceName;
    }

    // The remembered name of the type. Fails with std::runtime_error
    // "The requested service is not registered: " + the type's name without namespace.
    std::string GetServiceName(std::type_index type) const;

    template <NamedService T>
    void Remember() {
        Remember(typeid(T), T::ServiceName);
    }
    void Remember(std::type_index type, std::string_view name);

    void Clear() { names_.clear(); }

    // The demangled name of the type without its namespace ("Ovra::Internal::Foo" -> "Foo").
    static std::string ShortTypeName(std::type_index type);

private:
    std::map<std::type_index, std::string> names_;
};

}  // namespace Ovra::Internal
