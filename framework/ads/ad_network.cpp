/*
 * Translates networks to configuration ids and back, both directions reading one table so that
 * they cannot disagree.
 */
#include "framework/ads/ad_network.h"

#include <array>
#include <utility>

namespace Ovra {
namespace {

// Null is left out on purpose of the lookups: it is what remains when no row matches.
constexpr std::array<std::pair<AdNetwork, std::string_view>, 4> kIds{{
    {AdNetwork::AdMob, "ad_mob"},
    {AdNetwork::FacebookAds, "facebook_ads"},
    {AdNetwork::IronSource, "iron_source"},
    {AdNetwork::HostAds, "host_ads"},
}};

}  // namespace

AdNetwork ParseAdNetworkId(std::string_view id) {
    for (const auto& [network, name] : kIds) {
        if (name == id) return network;
    }
    return AdNetwork::Null;
}

std::string ToConfigId(AdNetwork network) {
    for (const auto& [known, name] : kIds) {
        if (known == network) return std::string(name);
    }
    return {};
}

}  // namespace Ovra
