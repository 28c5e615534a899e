#pragma once
// The banner placeholder the ads manager hands to the game before the networks have started: until
// its real banner is set it answers that nothing is loaded and remembers what the game sets; when the
// real banner arrives it subscribes to its events, passes the remembered state on and starts the first
// load. It keeps the game's convention (bottom-left origin) and forwards values unchanged.
#include <memory>
#include <optional>

#include "engine/tasks/task.h"
#include "framework/ads/banner_ad.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class LazyBannerAd : public ObserverManager<AdObserver>, public IBannerAd {
public:
    LazyBannerAd() = default;

    // The visibility asked for (not the real banner's answer).
    bool IsVisible() const override { return visible_; }
    void SetVisible(bool visible) override;
    void SetAnchor(FloatPair anchor) override;
    void SetPosition(FloatPair position) override;
    // The size set last; else the real banner's; else (0, 0).
    FloatPair Size() const override;
    void SetSize(FloatPair size) override;
    bool IsLoaded() const override { return ad_ && ad_->IsLoaded(); }
    // False at once without a real banner.
    Engine::Task<bool> Load() override;

    // Installs the real banner (nullptr only stops forwarding the previous one's events). While the
    // banner is to be visible, each OnLoaded of the real banner hides and shows it again before it is
    // forwarded, so the fresh ad appears.
    void SetAd(std::shared_ptr<IBannerAd> ad);
    const std::shared_ptr<IBannerAd>& Ad() const { return ad_; }

private:
    std::shared_ptr<IBannerAd> ad_;
    bool visible_ = false;
    FloatPair anchor_{0.0f, 0.0f};
    FloatPair position_{0.0f, 0.0f};
    std::optional<FloatPair> size_;
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
