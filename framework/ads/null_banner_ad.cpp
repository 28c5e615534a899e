/*
 * Stores the banner's place as its top-left corner, so each geometry setter converts through
 * anchor and size.
 */
#include "framework/ads/null_banner_ad.h"

namespace Ovra {

void NullBannerAd::SetPosition(FloatPair position) {
    // With anchor 0.5 and width 40, x = 100 is stored as 80.
    position_ = {position.first - anchor_.first * size_.first, position.second - anchor_.second * size_.second};
}

void NullBannerAd::SetAnchor(FloatPair anchor) {
    position_ = {position_.first - (anchor.first - anchor_.first) * size_.first,
                 position_.second - (anchor.second - anchor_.second) * size_.second};
    // Assigned last, because the shift above needs the old anchor.
    anchor_ = anchor;
}

void NullBannerAd::SetSize(FloatPair size) {
    position_ = {position_.first - (size.first - size_.first) * anchor_.first,
                 position_.second - (size.second - size_.second) * anchor_.second};
    size_ = size;
}

}  // namespace Ovra
