/*
 * Converts the skin record to and from JSON, cleaning the owned list on the way in so that each
 * skin appears once.
 */
#include "game/services/skin_data.h"

#include <algorithm>

#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const SkinData& data) {
    json = Engine::Json::object();
    json["currentSkin"] = data.currentSkin;
    json["ownedSkins"] = data.ownedSkins;
}

void from_json(const Engine::Json& json, SkinData& data) {
    const Engine::EnumNames<Skin> names(kSkinNames);
    ReadStoredField(json, SkinData::Key, "currentSkin", data.currentSkin, names);
    // Starts from the present list, so a record without the field leaves the owned skins as they
    // were.
    std::vector<Skin> owned = data.ownedSkins;
    ReadStoredList(json, SkinData::Key, "ownedSkins", owned, names);
    data.ownedSkins.clear();
    for (const Skin skin : owned) {
        // Keeps the first occurrence and with it the order: 2, 0, 2 becomes 2, 0.
        if (std::find(data.ownedSkins.begin(), data.ownedSkins.end(), skin) == data.ownedSkins.end()) {
            data.ownedSkins.push_back(skin);
        }
    }
}

}  // namespace Ruskel
