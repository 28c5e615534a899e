/*
 * Builds a store link from a checked package identifier and hands it to the link opener.
 */
#include "game/ui/menu_dialogs/store_page.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/log.h"
#include "engine/url/url_opener.h"

namespace Ruskel {

// The ranges are spelled out so that the locale has no say. An empty identifier fails, 255
// characters pass and 256 fail.
bool StorePage::IsValidPackageId(std::string_view id) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    };
    return !id.empty() && id.size() <= MaxPackageIdLength && std::ranges::all_of(id, allowed);
}

// A variable that is set but empty counts as unset. A malformed one is returned as it is, and Open
// then refuses it without falling back to the default.
std::string StorePage::ApplicationId() {
    const char* id = std::getenv(std::string(ApplicationIdSetting).c_str());
    return id != nullptr && *id != '\0' ? std::string(id) : std::string(DefaultApplicationId);
}

bool StorePage::Open() { return Open(ApplicationId()); }

bool StorePage::Open(std::string_view packageId) {
    // Checked before the link is joined, so characters such as "&" or "/" cannot change its form.
    if (!IsValidPackageId(packageId)) {
        Engine::Log::Warning("StorePage: refused a package identifier that is not [A-Za-z0-9._]+ of at most " +
                              std::to_string(MaxPackageIdLength) + " characters");
        return false;
    }
    return Engine::UrlOpener::Open(std::string(Prefix) + std::string(packageId));
}

}  // namespace Ruskel
