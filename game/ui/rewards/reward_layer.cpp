/*
 * Keeps an icon and an amount text in step with a stored reward id and count. The setters store a
 * changed value and update just its own view, while Refresh writes both views from the stored
 * values. Views may still be unset: a value set early is kept and shown by the next Refresh.
 */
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
    if (Engine::UiText* t = amountText_.Get()) t->SetText(std::to_string(amount_));
    // An empty id names no icon, so the image keeps the sprite it has.
    if (Engine::UiImage* i = rewardIcon_.Get(); i && !reward_.empty()) i->SetSprite(GetIcon(reward_));
}

void RewardLayer::SetReward(std::string reward) {
    if (reward == reward_) return;
    reward_ = std::move(reward);
    // Reads reward_, since the parameter has been moved from.
    if (Engine::UiImage* i = rewardIcon_.Get()) i->SetSprite(GetIcon(reward_));
}

void RewardLayer::SetAmount(int amount) {
    if (amount == amount_) return;
    amount_ = amount;
    if (Engine::UiText* t = amountText_.Get()) t->SetText(std::to_string(amount_));
}

RewardLayer& RewardLayer::Build(Engine::Object& node, std::string reward, int amount) {
    auto& layer = node.AddComponent<RewardLayer>();
    Engine::Object& icon = Engine::Ui::AddNode(node, "Icon", {0.3f, 0.5f}, {150, 150});
    layer.rewardIcon_ = &Engine::Ui::AddImage(icon, Engine::Sprite{});
    Engine::Object& amountNode = Engine::Ui::AddNode(node, "Amount", {0.68f, 0.5f}, {260, 120});
    layer.amountText_ = &Engine::Ui::AddText(amountNode, "0", UiStyle::kTitleSize, UiStyle::kInk);
    layer.reward_ = std::move(reward);
    layer.amount_ = amount;
    // The views were wired just above, so this call is what first puts the id and amount on them.
    layer.Refresh();
    return layer;
}

}  // namespace Ruskel
