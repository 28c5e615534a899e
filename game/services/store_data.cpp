/*
 * Converts the store record to and from JSON, writing the balances as one object whose keys are
 * the item ids.
 */
#include "game/services/store_data.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const StoreData& data) {
    json = Engine::Json::object();
    json["balances"] = Engine::StringKeyedObject(data.balances);
}

void from_json(const Engine::Json& json, StoreData& data) {
    ReadStoredMap(json, StoreData::Key, "balances", data.balances);
}

}  // namespace Ruskel
