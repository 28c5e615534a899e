#pragma once
// Texts under keys: what a platform service that keeps a record (local notifications, ...) writes through.
// The preference store is one; a game hands its own in front of the store instead, so those records
// join the game's transactions and retried writes like every other record of the game.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextStore {
public:
    virtual ~TextStore() = default;

    // The text under the key; nullopt when nothing is stored.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // Replaces the text under the key. May throw std::runtime_error when the write is refused.
    virtual void Set(std::string_view key, std::string_view value) = 0;
    // Keeps the text under "<key>.corrupt" (or the next free name) and removes the key; answers the key
    // now holding it, "" when nothing was stored. For a stored text that cannot be read.
    virtual std::string MoveAside(std::string_view key) = 0;
    // Copies the text to "<key>.corrupt" (or the next free name) and keeps the key; answers the copy's key,
    // "" when nothing was stored. For a stored text of which only a part could be read.
    virtual std::string CopyAside(std::string_view key) = 0;
};

}  // namespace Engine
