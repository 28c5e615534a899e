#pragma once
// A data service seen as the platform's text store: platform services that keep a record (local
// notifications, ...) write through it, so their records take part in the data service's transactions
// and retried writes like every record of the game.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/text_store.h"
#include "framework/data_manager.h"

namespace Ovra {

class DataTexts final : public Engine::TextStore {
public:
    // `dataManager` must outlive this object.
    explicit DataTexts(IDataManager& dataManager) : dataManager_(dataManager) {}

    std::optional<std::string> Get(std::string_view key) const override { return dataManager_.GetText(key); }
    void Set(std::string_view key, std::string_view value) override { dataManager_.SetText(key, value); }
    std::string MoveAside(std::string_view key) override { return dataManager_.KeepAside(key); }
    std::string CopyAside(std::string_view key) override { return dataManager_.KeepCopy(key); }

private:
    IDataManager& dataManager_;
};

}  // namespace Ovra
