/*
 * Keeps a segment's coin amount and its text in step.
 */
#include "game/ui/rewards/lucky_wheel_item.h"

#include <string>

#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

// The early return relies on Build showing "0" while amount_ starts at 0. The amount is stored
// even when the text object is gone.
void LuckyWheelItem::SetAmount(int amount) {
    if (amount == amount_) return;
    amount_ = amount;
    if (Engine::UiText* t = amountText_.Get()) t->SetText(std::to_string(amount_));
}

LuckyWheelItem& LuckyWheelItem::Build(Engine::Object& node) {
    auto& item = node.AddComponent<LuckyWheelItem>();
    auto& text = Engine::Ui::AddText(Engine::Ui::AddNode(node, "Amount"), "0", UiStyle::kBodySize, UiStyle::kLight);
    item.amountText_ = &text;
    return item;
}

}  // namespace Ruskel
