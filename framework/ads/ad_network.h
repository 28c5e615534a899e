#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Ovra {

// The ad networks. The configuration id is the text the ads configuration (and every AdLoadResult)
// names a network by.
enum class AdNetwork : std::int32_t {
    AdMob = 0,        // "ad_mob"
    FacebookAds = 1,  // "facebook_ads"
    IronSource = 2,   // "iron_source"
    HostAds = 3,      // "host_ads"
    Null = 4,         // any other id, or none
};

// The network named by a configuration id; Null for any other text.
AdNetwork ParseAdNetworkId(std::string_view id);
// The configuration id of the network; "" for Null (and any value outside the enum).
std::string ToConfigId(AdNetwork network);

}  // namespace Ovra
