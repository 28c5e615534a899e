#pragma once
// The game's data service: each value as one JSON text under its key in the SQLite preference store.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"
#include "framework/data_manager.h"

namespace Ruskel {

class DefaultDataManager final : public Ovra::IDataManager {
public:
    // The folder name of the game's data under the user's data directory.
    static constexpr std::string_view GameFolder = "ruskel";

    // Over the store at Engine::DefaultPreferencePath(GameFolder).
    DefaultDataManager();
    // Over the store at `path` (":memory:" for a private one). Throws what Engine::PreferenceStore throws.
    explicit DefaultDataManager(std::string path);

    std::optional<std::string> GetText(std::string_view key) override;
    // A write the store refuses (disk full, ...) is logged; the services keep their state in memory and
    // write their whole record again at the next change.
    void SetText(std::string_view key, std::string_view text) override;
    std::string KeepAside(std::string_view key) override;

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    Engine::PreferenceStore& Store() { return store_; }

private:
    Engine::PreferenceStore store_;
};

}  // namespace Ruskel
