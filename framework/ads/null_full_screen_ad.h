#pragma once
#include <memory>

#include "framework/ads/full_screen_ad.h"
#include "framework/ads/null_ad.h"

namespace Ovra {

// A simulated full-screen ad: each show answers after 1000 ms with one of eight equally likely draws,
// Failed, Canceled, Completed, NotInitialized, NotConfigured, Canceled, NoInternet, NotLoaded (so
// Canceled comes twice as often and Capped never).
class NullFullScreenAd : public NullAd, public IFullScreenAd {
public:
    explicit NullFullScreenAd(std::shared_ptr<IRandomSource> random = nullptr) : NullAd(std::move(random)) {}

    Engine::Task<AdResult> Show() override;

    // The result of one draw from 0 to 7.
    static AdResult ResultOfDraw(int draw);
};

}  // namespace Ovra
