/*
 * Maps run-time types to registry names. An unknown type ends in an exception whose text carries a
 * shortened, demangled type name.
 */
#include "framework/service_name_cache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Ovra::Internal {

std::string ServiceNameCache::GetServiceName(std::type_index type) const {
    if (const auto it = names_.find(type); it != names_.end()) return it->second;
    throw std::runtime_error("The requested service is not registered: " + ShortTypeName(type));
}

void ServiceNameCache::Remember(std::type_index type, std::string_view name) {
    names_.insert_or_assign(type, std::string(name));
}

std::string ServiceNameCache::ShortTypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used, so the error message still names something.
    const std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Cut at the last "::" outside template arguments.
    std::size_t cut = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        // Depth hides any "::" inside brackets: in "Ovra::Box<Ovra::Foo>" the first one sets cut
        // to 6, the second is skipped at depth 1, and "Box<Ovra::Foo>" remains.
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && full[i + 1] == ':') {
            cut = i + 2;
            ++i;
        }
    }
    return full.substr(cut);
}

}  // namespace Ovra::Internal
