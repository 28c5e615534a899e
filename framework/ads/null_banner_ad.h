#pragma once
#include <memory>

#include "framework/ads/banner_ad.h"
#include "framework/ads/null_ad.h"

namespace Ovra {

// A simulated banner (inner convention: top-left origin, y downward). It keeps its visibility and
// geometry as the network banner does, without sending anything: the position is kept as the banner's
// top-left corner, and changing the anchor or the size keeps the anchor point where it was.
class NullBannerAd : public NullAd, public IBannerAd {
public:
    explicit NullBannerAd(std::shared_ptr<IRandomSource> random = nullptr) : NullAd(std::move(random)) {}

    bool IsVisible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetAnchor(FloatPair anchor) override;
    void SetPosition(FloatPair position) override;
    FloatPair Size() const override { return size_; }
    void SetSize(FloatPair size) override;

    // The banner's top-left corner.
    FloatPair TopLeft() const { return position_; }

private:
    FloatPair anchor_{0.0f, 0.0f};
    FloatPair position_{0.0f, 0.0f};
    FloatPair size_{0.0f, 0.0f};
    bool visible_ = false;
};

}  // namespace Ovra
