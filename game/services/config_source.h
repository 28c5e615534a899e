#pragma once
// Where configuration tables come from: texts packaged under "Configs/", and remote-configuration keys
// whose default is the packaged text of the same table.
#include <exception>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "framework/remote_config_manager.h"
#include "game/services/config_node.h"

namespace Ruskel {

// The packaged text at `path` ("Configs/game_manager"). Throws ConfigError naming the path when it is
// missing.
std::string LoadPackagedConfig(std::string_view path);

// How complaints name the remote value under `key`: remote config "level_config".
std::string RemoteConfigSource(std::string_view key);

// The table under the remote key, read by `parse(text, source)`. A remote value that is missing or does not
// validate (a broken table pushed from the server) is logged and the packaged text at `packagedPath` is
// read instead; when that fails too, its ConfigError passes to the caller.
template <class Parse>
auto LoadRemoteConfig(Ovra::IRemoteConfigManager& remote, std::string_view key, std::string_view packagedPath,
                      Parse parse) -> decltype(parse(std::string_view{}, std::string{})) {
    try {
        const std::string text = remote.GetString(key);
        return parse(text, RemoteConfigSource(key));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(error.what()) + "; using the packaged " + std::string(packagedPath));
    }
    return parse(LoadPackagedConfig(packagedPath), std::string(packagedPath));
}

}  // namespace Ruskel
