#pragma once
// The FacebookAds plugin for a run without a native side: it starts at once and makes simulated ads. Only the
// plugin host's editor factory would make it; the desktop game always uses the device plugin.
#include <memory>
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/editor_ad_network.h"
#include "framework/ads/networks/facebook_ads.h"

namespace Ovra {

class FacebookAdsImplEditor : public Internal::EditorAdNetwork<IFacebookAds, FacebookBannerAdSize> {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
};

}  // namespace Ovra
