#pragma once
// The game's data service: each value as one JSON text under its key in the SQLite preference store.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "framework/data_manager.h"
#include "framework/data_texts.h"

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
    // A write the store refuses (disk full, the file held by another program, ...) is logged and stays
    // pending: reads answer it, and every later write (and the destructor) tries it again, together with
    // the new one, until it is stored.
    void SetText(std::string_view key, std::string_view text) override;
    std::string KeepAside(std::string_view key) override;
    std::string KeepCopy(std::string_view key) override;
    void BeginTransaction() override;
    // The outermost commit stores the transaction's writes in one store transaction.
    void CommitTransaction() override;

    // Writes not stored yet (refused ones, or those of an open transaction).
    std::size_t PendingWrites() const { return pending_.size(); }

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    Engine::PreferenceStore& Store() { return store_; }
    // Where the store moved a damaged file found at opening, the first time it is asked; nullopt after
    // that, and when the file was sound or new. For telling the player once.
    std::optional<std::string> TakeDamagedFileNotice();
    // This service as a text store, for the platform services that keep a record: their writes then take
    // part in this service's transactions and retries.
    Engine::TextStore& Texts() { return texts_; }

    ~DefaultDataManager() override;

private:
    void Hold(std::string_view key, std::string_view text);
    void Flush() noexcept;

    Engine::PreferenceStore store_;
    Ovra::DataTexts texts_{*this};
    // In the order of their first write; one entry per key.
    std::vector<std::pair<std::string, std::string>> pending_;
    int transactionDepth_ = 0;
    bool damageNoticeTaken_ = false;
};

}  // namespace Ruskel
