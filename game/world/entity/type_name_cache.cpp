/*
 * Demangles a type's runtime name, cuts the namespaces off its front and keeps the result per
 * type, so repeated lookups skip the demangling.
 */
#include "game/world/entity/type_name_cache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Ruskel {
namespace {

std::string ShortNameOf(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    // The namespaces end at the last "::" before any template argument list.
    const std::string_view head = std::string_view(full).substr(0, full.find('<'));
    const std::size_t colon = head.rfind("::");
    // "Ruskel::Pool<Ruskel::Coin>" has its "<" at 12 and the last "::" before it at 6, so
    // substr(8) leaves "Pool<Ruskel::Coin>".
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace

std::string TypeNameCache::ShortName(const std::type_info& type) { return ShortNameOf(type.name()); }

const std::string& TypeNameCache::GetName(std::type_index type) {
    auto it = cache_.find(type);
    if (it == cache_.end()) it = cache_.emplace(type, ShortNameOf(type.name())).first;
    return it->second;
}

}  // namespace Ruskel
