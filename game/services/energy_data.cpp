/*
 * Converts the energy state to and from JSON; both directions must spell the field names alike, or
 * a saved value reads back as its default.
 */
#include "game/services/energy_data.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const EnergyData& data) {
    json = Engine::Json::object();
    json["energy"] = data.energy;
    json["lastTime"] = data.lastTime;
}

void from_json(const Engine::Json& json, EnergyData& data) {
    ReadStoredField(json, EnergyData::Key, "energy", data.energy);
    ReadStoredField(json, EnergyData::Key, "lastTime", data.lastTime);
}

}  // namespace Ruskel
