/*
 * Reads the booster table into a BoosterManagerConfig and refuses it at the first bad field.
 * Entries are walked through ConfigNode, which throws ConfigError with the path, and kept in text
 * order. A closing pass calls Find for each booster, so a returned table covers them all.
 */
#include "game/services/booster_config.h"

#include "engine/log/log.h"
#include "game/services/config_node.h"
#include "game/services/description_format.h"

namespace Ruskel {

const BoosterConfig* BoosterManagerConfig::Find(Booster booster) const {
    const std::string_view id = BoosterId(booster);
    for (const BoosterConfig& entry : boosters) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

BoosterManagerConfig ParseBoosterConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    const ConfigNode list = top.Field("boosters");
    BoosterManagerConfig config;
    for (const ConfigNode& node : list.Elements()) {
        BoosterConfig entry;
        const ConfigNode id = node.Field("id");
        entry.id = id.String();
        const std::optional<Booster> booster = BoosterFromId(entry.id);
        // Skipped before the other fields are read, so an entry of an unknown booster needs only a
        // readable id.
        if (!booster) {
            Engine::Log::Warning(top.Source() + ": " + id.Path() + " \"" + entry.id + "\" names no booster; skipped");
            continue;
        }
        entry.name = node.Field("name").String();
        const ConfigNode format = node.Field("description_format");
        entry.description_format = format.String();
        if (const auto problem = CheckDescriptionFormat(entry.description_format)) format.Fail(*problem);
        const ConfigNode levels = node.Field("levels");
        for (const ConfigNode& level : levels.Elements()) {
            // The limit depends on the booster: a value of 120 passes for shield_time but fails
            // for coin_addicted.
            entry.levels.push_back({level.Field("cost").Int(0), level.Field("value").Number(0.0, BoosterValueLimit(*booster))});
        }
        if (entry.levels.empty()) levels.Fail("must not be empty");
        config.boosters.push_back(std::move(entry));
    }
    // A misspelt id such as "shield_tme" only warns above; the booster it leaves without an entry
    // makes the table fail here.
    for (const Booster booster : kAllBoosters) {
        if (config.Find(booster) == nullptr) {
            list.Fail("has no entry with the id \"" + std::string(BoosterId(booster)) + "\"");
        }
    }
    return config;
}

}  // namespace Ruskel
