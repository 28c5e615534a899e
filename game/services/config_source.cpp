/*
 * Loads packaged configuration texts, turning an unreadable or missing one into ConfigError, and
 * builds the name that messages use for a remote value.
 */
#include "game/services/config_source.h"

#include <optional>

#include "engine/core/resources.h"
#include "engine/util/text_file.h"

namespace Ruskel {

std::string LoadPackagedConfig(std::string_view path) {
    std::optional<std::string> text;
    // ReadText can fail by throwing or by returning no text; each way gets its own message.
    try {
        text = Engine::Resources::ReadText(path);
    } catch (const Engine::TextFileError& error) {
        throw ConfigError(std::string(path) + ": the packaged text cannot be read: " + error.what());
    }
    if (!text) throw ConfigError(std::string(path) + ": the packaged text is missing");
    return std::move(*text);
}

std::string RemoteConfigSource(std::string_view key) { return "remote config \"" + std::string(key) + "\""; }

}  // namespace Ruskel
