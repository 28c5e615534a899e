/*
 * Keeps the banner settings made by the game and replays them onto the real banner once SetAd
 * installs one. Before that the setters only store; afterwards they store and forward.
 */
#include "framework/ads/lazy_banner_ad.h"

#include <utility>

#include "engine/tasks/completed_task.h"
#include "framework/ads/ad_event_forwarding.h"
#include "framework/ads/start_unawaited.h"

namespace Ovra::Internal {

void LazyBannerAd::SetVisible(bool visible) {
    visible_ = visible;
    if (ad_) ad_->SetVisible(visible);
}

void LazyBannerAd::SetAnchor(FloatPair anchor) {
    anchor_ = anchor;
    if (ad_) ad_->SetAnchor(anchor);
}

void LazyBannerAd::SetPosition(FloatPair position) {
    position_ = position;
    if (ad_) ad_->SetPosition(position);
}

FloatPair LazyBannerAd::Size() const {
    if (size_) return *size_;
    if (ad_) return ad_->Size();
    return {0.0f, 0.0f};
}

void LazyBannerAd::SetSize(FloatPair size) {
    size_ = size;
    if (ad_) ad_->SetSize(size);
}

Engine::Task<bool> LazyBannerAd::Load() {
    if (!ad_) return Engine::FromResult(false);
    return ad_->Load();
}

void LazyBannerAd::SetAd(std::shared_ptr<IBannerAd> ad) {
    handle_.Clear();
    if (!ad) return;
    AdObserver forward = ForwardTo(*this);
    // A raw pointer, so the callback does not own the banner it observes.
    IBannerAd* banner = ad.get();
    forward.OnLoaded = [this, banner] {
        if (visible_) {
            banner->SetVisible(false);
            banner->SetVisible(true);
        }
        RaiseLoaded(*this);
    };
    // Subscribed before the load below starts, so an OnLoaded raised during that call is already
    // forwarded.
    handle_.Bind<AdObserver>(*ad).AddObserver(std::move(forward));
    ad_ = std::move(ad);
    ad_->SetVisible(visible_);
    ad_->SetAnchor(anchor_);
    ad_->SetPosition(position_);
    // Without a size from the game the banner keeps its own, and Size reports that one.
    if (size_) ad_->SetSize(*size_);
    StartUnawaited([this] { return ad_->Load(); });
}

}  // namespace Ovra::Internal
