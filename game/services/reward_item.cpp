/*
 * Converts a reward to and from a JSON object; both directions must spell the two keys alike for a
 * written reward to read back.
 */
#include "game/services/reward_item.h"

#include "engine/json/json_read.h"

namespace Ruskel {

void to_json(Engine::Json& json, const RewardItem& item) {
    json = Engine::Json::object();
    json["name"] = item.name;
    json["count"] = item.count;
}

void from_json(const Engine::Json& json, RewardItem& item) {
    Engine::ReadField(json, "name", item.name);
    Engine::ReadField(json, "count", item.count);
}

}  // namespace Ruskel
