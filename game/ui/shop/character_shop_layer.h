#pragma once
// The shop's character page: one row per skin. An owned skin is put in use; another is bought for its
// cost in coins and put in use; too few coins show "You don't have enough coin" and then the coin page.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/analytics/analytics_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class CharacterShopItem;
class IShopDialog;

class CharacterShopLayer : public Engine::Component {
public:
    std::vector<CharacterShopItem*> items;  // layout

protected:
    void Awake() override;

private:
    void Initialize();
    void Choose(std::size_t row, Skin skin, const std::shared_ptr<ISkinInfo>& info);
    void UpdateSelectStates();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<ISkinManager> skinManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    IShopDialog* shopDialog_ = nullptr;
    bool initialized_ = false;
};

}  // namespace Ruskel
