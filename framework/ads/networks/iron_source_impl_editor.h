#pragma once
// The IronSource plugin for a run without a native side: it starts at once and makes simulated ads. Only the
// plugin host's editor factory would make it; the desktop game always uses the device plugin.
#include <memory>
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/ads/networks/editor_ad_network.h"
#include "framework/ads/networks/iron_source.h"

namespace Ovra {

class IronSourceImplEditor : public Internal::EditorAdNetwork<IIronSource, IronSourceBannerAdSize> {
public:
    Engine::Task<bool> Initialize(const std::string&) override { return Engine::FromResult(true); }
};

}  // namespace Ovra
