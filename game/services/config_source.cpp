#include "game/services/config_source.h"

#include <optional>

#include "engine/core/resources.h"

namespace Ruskel {

std::string LoadPackagedConfig(std::string_view path) {
    std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) throw ConfigError(std::string(path) + ": the packaged text is missing");
    return std::move(*text);
}

std::string RemoteConfigSource(std::string_view key) { return "remote config \"" + std::string(key) + "\""; }

}  // namespace Ruskel
