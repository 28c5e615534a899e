/*
 * Mirrors the vertical coordinate on its way down to the wrapped banner and leaves the horizontal
 * one as it is.
 */
#include "framework/ads/generic_banner_ad.h"

#include <utility>

#include "framework/native/platform.h"

namespace Ovra::Internal {

// The base is initialised first, so it gets a copy of ad; only ad_ may take it by move.
GenericBannerAd::GenericBannerAd(std::shared_ptr<IBannerAd> ad, std::shared_ptr<ICapper> loadCapper,
                                 std::shared_ptr<IRetrier> loadRetrier)
    : GenericAd(ad, std::move(loadCapper), std::move(loadRetrier)),
      ad_(std::move(ad)),
      screenHeight_(Platform::GetViewSize().height) {}

void GenericBannerAd::SetAnchor(FloatPair anchor) { ad_->SetAnchor({anchor.first, 1.0f - anchor.second}); }

// In a view 800 pixels high, (10, 50) goes down as (10, 750).
void GenericBannerAd::SetPosition(FloatPair position) {
    ad_->SetPosition({position.first, static_cast<float>(screenHeight_) - position.second});
}

}  // namespace Ovra::Internal
