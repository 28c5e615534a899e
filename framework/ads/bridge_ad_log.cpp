#include "framework/ads/bridge_ad_log.h"

namespace Ovra::Internal {

std::string FormatBridgeAdLine(std::string_view className, std::string_view operation, std::string_view prefix,
                               std::string_view adId, std::string_view flagName, bool flag,
                               std::optional<std::string_view> message) {
    std::string line;
    line.append(className).append(": ").append(operation).append(": prefix = ").append(prefix);
    line.append(" id = ").append(adId).append(" ").append(flagName).append(" = ").append(flag ? "true" : "false");
    if (message) line.append(" message = ").append(*message);
    return line;
}

}  // namespace Ovra::Internal
