/*
 * Reads the title, texts and optional reward of four notification kinds and looks them up by kind.
 * The text is parsed twice: the ConfigNode tree checks fields and reports errors, while the raw
 * document only tells whether a reward is present. Both are walked with the same keys.
 */
#include "game/services/notification_config.h"

#include <stdexcept>
#include <utility>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "game/services/config_node.h"

namespace Ruskel {
namespace {

NotificationInfo ParseInfo(const ConfigNode& top, const Engine::Json* raw, std::string_view key) {
    const ConfigNode node = top.Field(key);
    NotificationInfo info;
    const ConfigNode title = node.Field("title");
    info.title = title.String();
    if (info.title.empty()) title.Fail("must not be empty");
    const ConfigNode texts = node.Field("texts");
    for (const ConfigNode& text : texts.Elements()) {
        info.texts.push_back(text.String());
        // Checks the text just added, so the error points at that element and not at the list.
        if (info.texts.back().empty()) text.Fail("must not be empty");
    }
    if (info.texts.empty()) texts.Fail("must not be empty");

    // A reward that is missing or null is no reward.
    const Engine::Json* rawInfo = raw != nullptr ? Engine::FindField(*raw, key) : nullptr;
    // Each step passes a null pointer on, so a gap at any level ends as no reward.
    const Engine::Json* rawReward = rawInfo != nullptr ? Engine::FindField(*rawInfo, "reward") : nullptr;
    // With "reward":null the optional stays empty; a value of any other kind goes on to the
    // checked read below.
    if (rawReward != nullptr && !rawReward->is_null()) {
        const ConfigNode reward = node.Field("reward");
        RewardItem item;
        const ConfigNode name = reward.Field("name");
        item.name = name.String();
        if (item.name.empty()) name.Fail("must not be empty");
        item.count = reward.Field("count").Int(1);
        info.reward = std::move(item);
    }
    return info;
}

}  // namespace

const NotificationInfo& NotificationManagerConfig::Info(NotifyType type) const {
    switch (type) {
    case NotifyType::FullEnergy: return energy;
    case NotifyType::Chest: return chest;
    case NotifyType::Inactive3Days: return inactive3;
    case NotifyType::Inactive7Days: return inactive7;
    }
    // Reached only by a number cast to NotifyType that matches no case.
    throw std::invalid_argument("Unknown notification kind: " + std::to_string(static_cast<int>(type)));
}

NotificationManagerConfig ParseNotificationConfig(std::string_view text, std::string source) {
    // `source` is moved away here, but `text` is only a view and can be parsed again below.
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    // ConfigNode tells no null from other kinds; the raw document answers whether a reward is null.
    const std::optional<Engine::Json> raw = Engine::ParseJson(text);
    // Points into `raw`, which must therefore outlive the four calls below.
    const Engine::Json* document = raw ? &*raw : nullptr;
    NotificationManagerConfig config;
    config.chest = ParseInfo(top, document, "chest");
    config.energy = ParseInfo(top, document, "energy");
    config.inactive3 = ParseInfo(top, document, "inactive3");
    config.inactive7 = ParseInfo(top, document, "inactive7");
    return config;
}

}  // namespace Ruskel
