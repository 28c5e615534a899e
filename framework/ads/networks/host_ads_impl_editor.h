#pragma once
// The HostAds plugin for a run without a native side: it starts at once and makes simulated ads. Only the
// plugin host's editor factory would make it; the desktop game always uses the device plugin.
#include <memory>
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/editor_ad_network.h"
#include "framework/ads/networks/host_ads.h"

namespace Ovra {

class HostAdsImplEditor : public Internal::EditorAdNetwork<IHostAds, HostBannerAdSize> {
public:
    Engine::Task<bool> Initialize(const std::string&, bool) override { return Engine::FromResult(true); }
};

}  // namespace Ovra
