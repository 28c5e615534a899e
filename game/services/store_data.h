#pragma once
// The store's stored record, under "store_manager": {"balances":{"coin":1200,"remove_ads":1}}.
// Balances are 32-bit and kept in the order their ids first changed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace Ruskel {

struct StoreData {
    static constexpr std::string_view Key = "store_manager";

    std::vector<std::pair<std::string, int>> balances;
};

void to_json(Engine::Json& json, const StoreData& data);
// An entry that is not a 32-bit whole number is dropped (with a warning); the other balances are kept.
void from_json(const Engine::Json& json, StoreData& data);

}  // namespace Ruskel
