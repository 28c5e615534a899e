/*
 * Converts the boosters' levels to and from the stored JSON record, with keys from kBoosterNames
 * ("ShieldTime") rather than the configuration ids.
 */
#include "game/services/booster_data.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const BoosterData& data) {
    json = Engine::Json::object();
    json["level"] = data.level;
}

void from_json(const Engine::Json& json, BoosterData& data) {
    ReadStoredField(json, BoosterManagerData::Key, "level", data.level);
}

void to_json(Engine::Json& json, const BoosterManagerData& data) {
    json = Engine::Json::object();
    json["boosters"] = Engine::EnumKeyedObject(data.boosters, Engine::EnumNames<Booster>(kBoosterNames));
}

void from_json(const Engine::Json& json, BoosterManagerData& data) {
    ReadStoredEnumKeyed(json, BoosterManagerData::Key, "boosters", Engine::EnumNames<Booster>(kBoosterNames),
                        data.boosters);
    // try_emplace adds only the boosters the record did not supply, at level 0, and leaves the
    // levels just read alone.
    for (const Booster booster : kAllBoosters) data.boosters.try_emplace(booster);
}

}  // namespace Ruskel
