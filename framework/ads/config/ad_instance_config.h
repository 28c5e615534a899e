#pragma once
// The "instance" of an ad object: a JSON object is one network ad, a JSON array a waterfall whose
// elements are again instances (objects, or arrays for nested waterfalls), in priority order.
//
// Ad is IBannerAd or IFullScreenAd; MultiAd the waterfall of that contract (MultiBannerAd,
// MultiFullScreenAd).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/ad_network.h"
#include "framework/ads/config/config_reading.h"
#include "framework/ads/config/network_config_manager.h"

namespace Ovra::Internal {

template <class Ad>
class IAdInstanceConfig {
public:
    virtual ~IAdInstanceConfig() = default;
    // The instance's ad; null when there is none (network not listed, network refused, another contract).
    virtual std::shared_ptr<Ad> CreateAd(INetworkConfigManager& manager) = 0;
};

// One network ad: "network" (required, a string or null), "id" (a string or null, default empty).
template <class Ad>
class SingleInstanceConfig : public IAdInstanceConfig<Ad> {
public:
    SingleInstanceConfig(AdFormat format, const Engine::Json& node) : format_(format) {
        network_ = ParseAdNetworkId(
            AdsConfigReading::StringOrNull(AdsConfigReading::Require(node, "network"), "network"));
        if (const auto found = node.find("id"); found != node.end()) id_ = AdsConfigReading::StringOrNull(*found, "id");
    }

    std::shared_ptr<Ad> CreateAd(INetworkConfigManager& manager) override {
        return std::dynamic_pointer_cast<Ad>(manager.CreateAd(network_, format_, id_));
    }

    AdFormat Format() const { return format_; }
    AdNetwork Network() const { return network_; }
    const std::string& Id() const { return id_; }

private:
    AdFormat format_;
    AdNetwork network_ = AdNetwork::Null;
    std::string id_;
};

template <class Ad>
struct AdInstanceConfig {
    // std::invalid_argument when the value is neither an object nor an array (at any depth).
    template <class MultiAd>
    static std::unique_ptr<IAdInstanceConfig<Ad>> Parse(AdFormat format, const Engine::Json& value);
};

// A waterfall: the elements that yield an ad, in order.
template <class Ad, class MultiAd>
class WaterfallInstanceConfig : public IAdInstanceConfig<Ad> {
public:
    WaterfallInstanceConfig(AdFormat format, const Engine::Json& node) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            instances_.push_back(AdsConfigReading::Within("[" + std::to_string(i) + "]", [&] {
                return AdInstanceConfig<Ad>::template Parse<MultiAd>(format, node[i]);
            }));
        }
    }

    std::shared_ptr<Ad> CreateAd(INetworkConfigManager& manager) override {
        auto waterfall = std::make_shared<MultiAd>();
        for (const auto& instance : instances_) {
            if (auto ad = instance->CreateAd(manager)) waterfall->AddItem(std::move(ad));
        }
        return waterfall;
    }

    std::size_t Size() const { return instances_.size(); }

private:
    std::vector<std::unique_ptr<IAdInstanceConfig<Ad>>> instances_;
};

template <class Ad>
template <class MultiAd>
std::unique_ptr<IAdInstanceConfig<Ad>> AdInstanceConfig<Ad>::Parse(AdFormat format, const Engine::Json& value) {
    if (value.is_array()) return std::make_unique<WaterfallInstanceConfig<Ad, MultiAd>>(format, value);
    if (value.is_object()) return std::make_unique<SingleInstanceConfig<Ad>>(format, value);
    throw std::invalid_argument("must be an object or an array");
}

}  // namespace Ovra::Internal
