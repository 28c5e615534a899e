#include "game/ui/shop/shop_row.h"

#include "framework/service_locator.h"
#include "game/common/audio_ids.h"

namespace Ruskel {

void ShopRow::InitializeRow() {
    if (!audioManager_) audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
}

void ShopRow::OnPressed() {
    InitializeRow();
    audioManager_->PlaySound(Audio::Tap);
    if (PressedCallback) PressedCallback();
}

}  // namespace Ruskel
