#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Ovra::Internal {

// The debug line of a bridge ad's operation:
//   "<class>: <operation>: prefix = <prefix> id = <id> <flag> = true|false[ message = <message>]"
std::string FormatBridgeAdLine(std::string_view className, std::string_view operation, std::string_view prefix,
                               std::string_view adId, std::string_view flagName, bool flag,
                               std::optional<std::string_view> message = std::nullopt);

}  // namespace Ovra::Internal
