#pragma once
#include <cstdint>
#include <memory>

#include "framework/ads/banner_ad.h"
#include "framework/ads/generic_ad.h"

namespace Ovra::Internal {

// The generic wrapper of a banner. Above it the game's convention holds (view pixels from the
// bottom-left corner, y upward, anchor (0, 0) the banner's bottom-left corner); below it the native
// one (origin top-left, y downward, anchor (0, 0) the banner's top-left corner). The view's height is
// read once, from Ovra::Platform, when the wrapper is made.
class GenericBannerAd : public GenericAd, public IBannerAd {
public:
    GenericBannerAd(std::shared_ptr<IBannerAd> ad, std::shared_ptr<ICapper> loadCapper,
                    std::shared_ptr<IRetrier> loadRetrier);

    bool IsVisible() const override { return ad_->IsVisible(); }
    void SetVisible(bool visible) override { ad_->SetVisible(visible); }
    // (x, y) reaches the banner below as (x, 1 - y).
    void SetAnchor(FloatPair anchor) override;
    // (x, y) reaches the banner below as (x, view height - y).
    void SetPosition(FloatPair position) override;
    FloatPair Size() const override { return ad_->Size(); }
    void SetSize(FloatPair size) override { ad_->SetSize(size); }

    std::int32_t ScreenHeight() const { return screenHeight_; }

private:
    std::shared_ptr<IBannerAd> ad_;
    std::int32_t screenHeight_;
};

}  // namespace Ovra::Internal
