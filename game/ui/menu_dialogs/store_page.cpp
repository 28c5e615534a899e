#include "game/ui/menu_dialogs/store_page.h"

#include <cstdlib>
#include <regex>

#include "engine/log/log.h"
#include "engine/url/url_opener.h"

namespace Ruskel {

bool StorePage::IsValidPackageId(std::string_view id) {
    static const std::regex pattern("[A-Za-z0-9._]+");
    return std::regex_match(id.begin(), id.end(), pattern);
}

std::string StorePage::ApplicationId() {
    const char* id = std::getenv(std::string(ApplicationIdSetting).c_str());
    return id != nullptr && *id != '\0' ? std::string(id) : std::string(DefaultApplicationId);
}

bool StorePage::Open() { return Open(ApplicationId()); }

bool StorePage::Open(std::string_view packageId) {
    if (!IsValidPackageId(packageId)) {
        Engine::Log::Warning("StorePage: refused a package identifier that is not [A-Za-z0-9._]+");
        return false;
    }
    return Engine::UrlOpener::Open(std::string(Prefix) + std::string(packageId));
}

}  // namespace Ruskel
