#include "game/ui/shop/free_chest_item.h"

#include "engine/core/object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"
#include "framework/service_locator.h"
#include "game/common/time_utils.h"

namespace Ruskel {

void FreeChestItem::Awake() {
    InitializeRow();
    chestManager_ = Ovra::ServiceLocator::Resolve<IChestManager>();
    Refresh();
}

void FreeChestItem::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ + 1e-4f < RefreshSeconds) return;
    sinceRefresh_ -= RefreshSeconds;
    Refresh();
}

void FreeChestItem::Refresh() {
    if (remainingText == nullptr || !chestManager_) return;
    const std::int64_t seconds = chestManager_->GetRemainingTimeFreeChest();
    remainingText->SetText(seconds <= 0 ? std::string("Available Now")
                                        : "Next in " + TimeUtils::GetTimeString(static_cast<int>(seconds)));
}

}  // namespace Ruskel

namespace Ruskel {

FreeChestItem& FreeChestItem::AddTo(Engine::Object& node) {
    using namespace Engine;
    UiStyle::AddPanel(node);
    auto& picture = Ui::AddImage(Ui::AddNode(node, "Icon", {0.5f, 0}, {120, 100}, {0, 22}), UiStyle::IconSprite("free_chest"));
    picture.SetPreserveAspect(true);
    auto& remaining = Ui::AddText(Ui::AddNode(node, "Remaining", {0.5f, 1}, {340, 56}, {0, -22}), "", UiStyle::kSmallSize,
                                  UiStyle::kInk);
    remaining.SetBestFit(true, 24);
    auto& item = node.AddComponent<FreeChestItem>();
    item.icon = &picture;
    item.remainingText = &remaining;
    return item;
}

}  // namespace Ruskel
