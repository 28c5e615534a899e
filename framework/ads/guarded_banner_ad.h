#pragma once
#include <memory>

#include "framework/ads/banner_ad.h"
#include "framework/ads/guarded_ad.h"

namespace Ovra::Internal {

// A guarded network banner: never displaying, so once a load has succeeded it stays loaded and every
// later Load yields true without asking the network. Visibility and geometry pass straight through.
class GuardedBannerAd : public GuardedAd, public IBannerAd {
public:
    explicit GuardedBannerAd(std::shared_ptr<IBannerAd> ad) : GuardedAd(ad), ad_(std::move(ad)) {}

    bool IsDisplaying() const override { return false; }

    bool IsVisible() const override { return ad_->IsVisible(); }
    void SetVisible(bool visible) override { ad_->SetVisible(visible); }
    void SetAnchor(FloatPair anchor) override { ad_->SetAnchor(anchor); }
    void SetPosition(FloatPair position) override { ad_->SetPosition(position); }
    FloatPair Size() const override { return ad_->Size(); }
    void SetSize(FloatPair size) override { ad_->SetSize(size); }

private:
    std::shared_ptr<IBannerAd> ad_;
};

}  // namespace Ovra::Internal
