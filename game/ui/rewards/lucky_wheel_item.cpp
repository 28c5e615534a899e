#include "game/ui/rewards/lucky_wheel_item.h"

#include <string>

#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

void LuckyWheelItem::SetAmount(int amount) {
    if (amount == _amount) return;
    _amount = amount;
    if (Engine::UiText* t = _amountText.Get()) t->SetText(std::to_string(_amount));
}

LuckyWheelItem& LuckyWheelItem::Build(Engine::Object& node) {
    auto& item = node.AddComponent<LuckyWheelItem>();
    auto& text = Engine::Ui::AddText(Engine::Ui::AddNode(node, "Amount"), "0", UiStyle::kBodySize, UiStyle::kLight);
    item._amountText = &text;
    return item;
}

}  // namespace Ruskel
