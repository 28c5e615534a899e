#pragma once
#include <utility>

#include "framework/ads/ad.h"

namespace Ovra {

// A pair of floats: a point, an anchor or a size, (x, y) or (width, height).
using FloatPair = std::pair<float, float>;

// A banner: visibility and geometry besides the load of IAd. Anchor and position have no getter.
//
// Two coordinate conventions use this one contract. The outer banners, which the game drives (the
// ads manager's banner and the lazy banner), measure view pixels from the bottom-left corner with y
// growing upward, and anchor (0, 0) is the banner's bottom-left corner. The generic banner wrapper
// converts to the inner convention that every object below it uses (waterfall, guarded, network and
// simulated banners): origin at the view's top-left corner, y growing downward, anchor (0, 0) the
// banner's top-left corner and (1, 1) its bottom-right corner.
class IBannerAd : public virtual IAd {
public:
    // Whether the banner is to be shown.
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // The point of the banner, as a fraction of its own width and height, that the position places.
    virtual void SetAnchor(FloatPair anchor) = 0;
    // Where the anchor point goes, in view pixels.
    virtual void SetPosition(FloatPair position) = 0;
    // Width and height in pixels.
    virtual FloatPair Size() const = 0;
    virtual void SetSize(FloatPair size) = 0;
};

}  // namespace Ovra
