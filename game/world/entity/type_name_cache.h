#pragma once
// Short class names: the C++ class name without its namespaces ("Ruskel::Balloon" -> "Balloon",
// "Ruskel::Pool<Ruskel::Coin>" -> "Pool<Ruskel::Coin>"), read from the demangled type name.
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Ruskel {

class TypeNameCache {
public:
    // The short name of a type, computed on first use and remembered.
    const std::string& GetName(std::type_index type);
    template <class T>
    const std::string& GetName() {
        return GetName(std::type_index(typeid(T)));
    }

    // The short name without caching.
    static std::string ShortName(const std::type_info& type);

private:
    std::unordered_map<std::type_index, std::string> cache_;
};

}  // namespace Ruskel
