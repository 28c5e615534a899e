#include "game/ui/rewards/reward_layer.h"

#include <utility>

#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

std::string RewardLayer::IconName(const std::string& name) {
    if (name == "coin") return "icon_coin";
    if (name == "shield") return "icon_shield";
    return name;
}

Engine::Sprite RewardLayer::GetIcon(const std::string& name) { return UiStyle::IconSprite(IconName(name)); }

void RewardLayer::Awake() { Refresh(); }

void RewardLayer::Refresh() {
    if (Engine::UiText* t = _amountText.Get()) t->SetText(std::to_string(_amount));
    if (Engine::UiImage* i = _rewardIcon.Get(); i && !_reward.empty()) i->SetSprite(GetIcon(_reward));
}

void RewardLayer::SetReward(std::string reward) {
    if (reward == _reward) return;
    _reward = std::move(reward);
    if (Engine::UiImage* i = _rewardIcon.Get()) i->SetSprite(GetIcon(_reward));
}

void RewardLayer::SetAmount(int amount) {
    if (amount == _amount) return;
    _amount = amount;
    if (Engine::UiText* t = _amountText.Get()) t->SetText(std::to_string(_amount));
}

RewardLayer& RewardLayer::Build(Engine::Object& node, std::string reward, int amount) {
    auto& layer = node.AddComponent<RewardLayer>();
    Engine::Object& icon = Engine::Ui::AddNode(node, "Icon", {0.3f, 0.5f}, {150, 150});
    layer._rewardIcon = &Engine::Ui::AddImage(icon, Engine::Sprite{});
    Engine::Object& amountNode = Engine::Ui::AddNode(node, "Amount", {0.68f, 0.5f}, {260, 120});
    layer._amountText = &Engine::Ui::AddText(amountNode, "0", UiStyle::kTitleSize, UiStyle::kInk);
    layer._reward = std::move(reward);
    layer._amount = amount;
    layer.Refresh();
    return layer;
}

}  // namespace Ruskel
