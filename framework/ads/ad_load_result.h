#pragma once
#include <cstdint>
#include <string>

namespace Ovra {

// The outcome of one load request of a network ad.
struct AdLoadResult {
    // Configuration id of the network that loaded: "ad_mob", "facebook_ads", "iron_source", "host_ads".
    std::string Network;
    // True when an ad was loaded.
    bool Result = false;
    // The network's error code; 0 on success.
    std::int32_t ErrorCode = 0;
    // The network's error text; empty on success.
    std::string ErrorMessage;

    bool operator==(const AdLoadResult&) const = default;
};

}  // namespace Ovra
