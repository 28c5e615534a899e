/*
 * Resolves the audio service on first need, so a row can be pressed without having been
 * initialized beforehand.
 */
#include "game/ui/shop/shop_row.h"

#include "framework/service_locator.h"
#include "game/common/audio_ids.h"

namespace Ruskel {

void ShopRow::InitializeRow() {
    if (!audioManager_) audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
}

void ShopRow::PlayTapThen(const std::function<void()>& callback) {
    InitializeRow();
    audioManager_->PlaySound(Audio::Tap);
    // Calling an empty std::function throws, hence the check.
    if (callback) callback();
}

}  // namespace Ruskel
