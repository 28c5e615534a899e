#pragma once
// A reward of chests, missions and notifications: `count` added to the balance named `name`.
// Stored and configured as {"name":"coin","count":100}.
#include <string>

#include "engine/json/json_fwd.h"

namespace Ruskel {

struct RewardItem {
    std::string name;
    int count = 0;
};

void to_json(Engine::Json& json, const RewardItem& item);
void from_json(const Engine::Json& json, RewardItem& item);

}  // namespace Ruskel
