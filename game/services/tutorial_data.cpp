/*
 * Converts the tutorial flags to and from JSON, as one object under "tutorial" whose member names
 * are the flag keys.
 */
#include "game/services/tutorial_data.h"

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const TutorialData& data) {
    json = Engine::Json::object();
    json["tutorial"] = Engine::StringKeyedObject(data.tutorial);
}

void from_json(const Engine::Json& json, TutorialData& data) {
    ReadStoredMap(json, TutorialData::Key, "tutorial", data.tutorial);
}

}  // namespace Ruskel
