#pragma once
// RewardLayer: an icon and an amount ("{0}") of one balance, inside dialog layouts. Reward is a balance
// id ("coin"); its icon is "Images/Icon/" + GetIcon's name. Both properties are set only on change.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

class RewardLayer : public Engine::Component {
public:
    const std::string& Reward() const { return reward_; }
    void SetReward(std::string reward);
    int Amount() const { return amount_; }
    void SetAmount(int amount);

    // The icon's name of a reward: "coin" -> "icon_coin", "shield" -> "icon_shield", others unchanged.
    static std::string IconName(const std::string& name);
    // The sprite "Images/Icon/" + IconName(name).
    static Engine::Sprite GetIcon(const std::string& name);

    // An icon and an amount on the node, showing `reward` x `amount`.
    static RewardLayer& Build(Engine::Object& node, std::string reward, int amount);

    Engine::Ref<Engine::UiImage> rewardIcon_;
    Engine::Ref<Engine::UiText> amountText_;

protected:
    void Awake() override;

private:
    void Refresh();

    std::string reward_;
    int amount_ = 0;
};

}  // namespace Ruskel
