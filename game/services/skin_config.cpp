/*
 * Turns the skin table's JSON text into typed entries and finds them by skin. Parsing filters
 * entries by id, reads the fields and bonuses of those it keeps, and finally uses Find to confirm
 * that every skin got an entry.
 */
#include "game/services/skin_config.h"

#include "engine/log/log.h"
#include "game/services/config_node.h"

namespace Ruskel {

const SkinConfig* SkinManagerConfig::Find(Skin skin) const {
    // A value outside the enum gives "_", an id no parsed entry can carry, so the search ends in
    // null.
    const std::string_view id = SkinId(skin);
    for (const SkinConfig& entry : skins) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

SkinManagerConfig ParseSkinConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    const ConfigNode list = top.Field("skins");
    SkinManagerConfig config;
    for (const ConfigNode& node : list.Elements()) {
        SkinConfig entry;
        const ConfigNode id = node.Field("id");
        entry.id = id.String();
        // Tested before the other fields are read, so an entry for an unknown skin cannot fail the
        // parse through its name, cost or bonuses.
        if (!SkinFromId(entry.id)) {
            Engine::Log::Warning(top.Source() + ": " + id.Path() + " \"" + entry.id + "\" names no skin; skipped");
            continue;
        }
        entry.name = node.Field("name").String();
        entry.cost = node.Field("cost").Int(0);
        for (const ConfigNode& bonus : node.Field("boosters").Elements()) {
            const ConfigNode bonusId = bonus.Field("id");
            const std::string boosterId = bonusId.String();
            const std::optional<Booster> kind = BoosterFromId(boosterId);
            // `kind` is dereferenced next, so this relies on Fail throwing.
            if (!kind) bonusId.Fail("names no booster (Invalid booster ID: " + boosterId + ")");
            const double limit = BoosterValueLimit(*kind);
            SkinBoosterConfig booster{boosterId, bonus.Field("value").Number(-limit, limit)};
            entry.boosters.push_back(std::move(booster));
        }
        config.skins.push_back(std::move(entry));
    }
    // Must follow the loop, as entries may come in any order. A misspelled id is skipped above and
    // then reported here as the missing skin.
    for (const Skin skin : kAllSkins) {
        if (config.Find(skin) == nullptr) list.Fail("has no entry with the id \"" + std::string(SkinId(skin)) + "\"");
    }
    return config;
}

}  // namespace Ruskel
