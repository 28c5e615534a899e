/*
 * Builds the chest button and, on request, trades a watched ad for a spin of the lucky wheel.
 * Offer passes the rewarded-ad step a grant callback that hides the chest layer and opens the
 * wheel; a refusal leaves the chest in place.
 */
#include "game/ui/level/chest_offer.h"

#include "engine/ui/ui_builder.h"
#include "framework/utils.h"
#include "game/services/ads_manager.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "game/ui/rewards/lucky_wheel_dialog.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kLayerSize{300, 300};

}  // namespace

Engine::Object& ChestOffer::Build(Engine::Object& parent, Engine::Vec2 anchor, std::function<void()> pressed) {
    Engine::Object& layer = Engine::Ui::AddNode(parent, "ChestLayer", anchor, kLayerSize);
    Engine::Object& chest = Engine::Ui::AddNode(layer, "Chest", {0.5f, 0.42f}, {230, 230});
    Engine::Ui::AddImage(chest, UiStyle::IconSprite("golden_chest"));
    Engine::Ui::AddButton(chest, std::move(pressed));
    Engine::Object& ad = Engine::Ui::AddNode(layer, "AdIcon", {0.82f, 0.8f}, {90, 90});
    Engine::Ui::AddImage(ad, UiStyle::IconSprite("icon_ads"));
    return layer;
}

void ChestOffer::Offer(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                       Engine::Ref<Engine::Object> chestLayer) {
    Engine::Ref<Engine::Canvas> canvasRef(&canvas);
    Engine::Component* ownerPtr = &owner;
    Ovra::Utils::NoAwait([&canvas, ownerPtr, ads = std::move(ads), chestLayer, canvasRef] {
        // This overload has no after-message action, so a refusal ends with the info box.
        return RewardedAdStep::Run(canvas, *ownerPtr, ads, [chestLayer, canvasRef] {
            // The ad may outlast the layer or the canvas, so each is checked separately. Hiding
            // the layer first withdraws the chest before the wheel opens.
            if (Engine::Object* layer = chestLayer.Get()) layer->SetActive(false);
            if (Engine::Canvas* c = canvasRef.Get()) LuckyWheelDialog::Show(*c);
        });
    });
}

}  // namespace Ruskel
