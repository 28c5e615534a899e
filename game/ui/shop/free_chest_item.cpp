/*
 * Shows the time left until the free chest and opens the chest on a press. Awake resolves the
 * chest manager and sets OpenFreeChest as the buy callback of the base class. OnPressed checks the
 * cooldown and passes the press on to the base class. Update paces Refresh, which asks the manager
 * for the remaining time instead of counting down by itself.
 */
#include "game/ui/shop/free_chest_item.h"

#include <algorithm>
#include <vector>

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ui/style/ui_style.h"
#include "framework/service_locator.h"
#include "game/common/time_utils.h"
#include "game/ui/shop/chest_shop_layer.h"

namespace Ruskel {

void FreeChestItem::Awake() {
    InitializeRow();
    chestManager_ = Ovra::ServiceLocator::Resolve<IChestManager>();
    onBuyCallback = Engine::BindWeak(this, &FreeChestItem::OpenFreeChest);
    Refresh();
}

void FreeChestItem::OnPressed() {
    // Until Awake has run there is no manager, and a press is ignored just as it is during the
    // cooldown.
    if (!chestManager_ || chestManager_->GetRemainingTimeFreeChest() > 0) return;
    OnBuyPackagePressed();
}

void FreeChestItem::OpenFreeChest() {
    // The configured chest that costs nothing is the free one.
    const std::vector<Chest>& chests = chestManager_->GetChests();
    auto free = std::find_if(chests.begin(), chests.end(), [](const Chest& c) { return c.price <= 0; });
    if (free == chests.end()) return;
    // Copied because `free` points into the manager's own list, and the call below changes the
    // manager's state while the chest is still in use.
    const Chest chest = *free;
    ChestShopLayer::OpenFreeChest(chest, GetComponentInParent<Engine::Canvas>());
    // Shows the restarted cooldown at once instead of at the next timed refresh.
    Refresh();
}

void FreeChestItem::Update(float dt) {
    sinceRefresh_ += dt;
    // The small tolerance lets frame times that add up to just under a second, such as 0.99995,
    // count as a full one.
    if (sinceRefresh_ + 1e-4f < RefreshSeconds) return;
    // Subtracting instead of zeroing keeps the overshoot, so the pace does not drift: 1.02 leaves
    // 0.02. After a long frame, 3.5 leaves 2.5, and the next two updates refresh as well.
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
    item.button = &Ui::AddButton(node, Engine::BindWeak(&item, &FreeChestItem::OnPressed));
    item.icon = &picture;
    item.remainingText = &remaining;
    return item;
}

}  // namespace Ruskel
