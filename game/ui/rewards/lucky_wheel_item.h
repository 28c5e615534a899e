#pragma once
// LuckyWheelItem: the label of one segment of the lucky wheel: its coin amount as "{0}".
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

class LuckyWheelItem : public Engine::Component {
public:
    int Amount() const { return amount_; }
    // Set only on change.
    void SetAmount(int amount);

    // Makes a label on the node.
    static LuckyWheelItem& Build(Engine::Object& node);

    Engine::Ref<Engine::UiText> amountText_;

private:
    int amount_ = 0;
};

}  // namespace Ruskel
