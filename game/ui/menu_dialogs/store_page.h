#pragma once
// The game's page in the application store: "market://details?id=" followed by the application's
// package identifier, handed to the desktop's link opener (never to a shell). The identifier is the
// setting RUSKEL_APPLICATION_ID (environment) or the built-in one; one that is not made only of
// letters, digits, "." and "_", or is longer than MaxPackageIdLength, is refused and logged, and nothing
// is opened.
#include <cstddef>
#include <string>
#include <string_view>

namespace Ruskel {

class StorePage {
public:
    static constexpr std::string_view Prefix = "market://details?id=";
    static constexpr std::string_view DefaultApplicationId = "com.ovra.quorvane";
    static constexpr std::string_view ApplicationIdSetting = "RUSKEL_APPLICATION_ID";
    // Store identifiers are far shorter; the bound keeps a setting of any length from reaching the link.
    static constexpr std::size_t MaxPackageIdLength = 255;

    static bool IsValidPackageId(std::string_view id);
    static std::string ApplicationId();
    // Answers whether the link was handed to the opener.
    static bool Open();
    static bool Open(std::string_view packageId);
};

}  // namespace Ruskel
