/*
 * Converts level progress to and from JSON, the list delegating each entry to the converters of a
 * single level. A level has no number of its own in the stored text; its position is its number.
 * Reading therefore keeps positions intact even when an entry is damaged.
 */
#include "game/services/level_data.h"

#include "engine/log/log.h"
#include "game/services/stored_field.h"

namespace Ruskel {

void to_json(Engine::Json& json, const LevelData& level) {
    json = Engine::Json::object();
    json["stars"] = level.stars;
    json["rewarded"] = level.rewarded;
}

void from_json(const Engine::Json& json, LevelData& level) {
    ReadStoredField(json, LevelProgressData::Key, "stars", level.stars);
    ReadStoredField(json, LevelProgressData::Key, "rewarded", level.rewarded);
}

void to_json(Engine::Json& json, const LevelProgressData& data) {
    json = Engine::Json::object();
    Engine::Json levels = Engine::Json::array();
    for (const LevelData& level : data.levels) levels.push_back(level);
    json["levels"] = std::move(levels);
}

void from_json(const Engine::Json& json, LevelProgressData& data) {
    const Engine::Json* levels = Engine::FindField(json, "levels");
    if (levels == nullptr) return;
    if (!levels->is_array()) {
        Detail::WarnUnreadableField(LevelProgressData::Key, "levels", *levels);
        return;
    }
    // An empty list would leave level 0 without an entry, so the caller's default stays.
    if (levels->empty()) return;
    std::vector<LevelData> read;
    read.reserve(levels->size());
    for (const Engine::Json& entry : *levels) {
        LevelData level;
        if (!Engine::TryGet(entry, level)) Detail::WarnUnreadableField(LevelProgressData::Key, "levels entry", entry);
        // Added even after a failed read: dropping entry 1 of three would turn level 2 into level
        // 1.
        read.push_back(level);
    }
    // Replaces the default entry; appending to it would shift each level by one.
    data.levels = std::move(read);
}

}  // namespace Ruskel
