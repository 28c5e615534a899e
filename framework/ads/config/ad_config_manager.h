#pragma once
// The ad objects of the ads configuration ("ads"), in configuration order; the first entry of a
// format builds that format's chain, later entries of the same format are never built.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/config/ad_config.h"
#include "framework/ads/config/network_config_manager.h"

namespace Ovra::Internal {

class IAdConfigManager {
public:
    virtual ~IAdConfigManager() = default;
    virtual std::shared_ptr<IAd> CreateAd(AdFormat format) = 0;
};

class AdConfigManager : public IAdConfigManager {
public:
    // node: the root object. "ads", when present, must be an array of objects.
    AdConfigManager(std::shared_ptr<INetworkConfigManager> manager, const Engine::Json& node);

    // The first entry of the format builds its chain (null when its instance yields none); a plain
    // NullAd when no entry has the format.
    std::shared_ptr<IAd> CreateAd(AdFormat format) override;

private:
    std::shared_ptr<INetworkConfigManager> manager_;
    std::vector<std::unique_ptr<IAdConfig>> ads_;
    std::vector<std::string> entries_;  // how complaints name each of ads_: "ads config: ads[1] (\"interstitial\")"
};

}  // namespace Ovra::Internal
