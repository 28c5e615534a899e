#pragma once
// How the simulated host's ad networks behave: per network and ad format, how often a load fills, how
// long it takes, what a failure says, and how long a full-screen ad runs; per network, how long the
// initialisation takes and whether it succeeds.
//
// The settings file (default: the asset "Configs/simulated_ads"; the setting RUSKEL_HOST_ADS_FILE names
// another file) is a JSON object; every key is optional and overrides the layer below it:
//
//   {
//     "initialize": {"delay_ms": 300, "succeeds": true},          every network
//     "ads": {"fill_rate": 0.9, "latency_ms": 800},               every network and format
//     "formats": {"rewarded": {"duration_seconds": 10}},          one format of every network
//     "networks": {
//       "ad_mob": {                                               one network ("ad_mob", "facebook_ads",
//         "initialize": {"delay_ms": 200},                          "iron_source", "host_ads")
//         "ads": {"latency_ms": 500},
//         "formats": {"banner": {"fill_rate": 1.0}}               one format of one network
//       }
//     }
//   }
//
// Ad keys: "fill_rate" (0..1, the chance that a load fills), "latency_ms" (0..600000, from the load
// request to its outcome), "no_fill_code" and "no_fill_message" (the failure a load reports when it
// does not fill), "show_failure_code" (the code of a show that cannot start: nothing loaded, or another
// full-screen ad showing), "duration_seconds" (more than 0, at most 600: how long a full-screen ad runs
// before a rewarded one pays; the player may close it at any time) and "retry_delay_ms" (100..600000:
// how soon a network that fetches ads by itself, IronSource's rewarded ad, tries again after a miss).
// Formats: "banner" (banners and rectangles), "app_open", "interstitial", "rewarded_interstitial",
// "rewarded"; HostAds full-screen ads use "rewarded" (its native side serves both kinds through its
// rewarded-ad messages). Unknown keys and values out of range are errors.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

enum class SimulatedAdNetwork { AdMob, FacebookAds, IronSource, HostAds };
enum class SimulatedAdFormat { Banner, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

inline constexpr std::size_t kSimulatedAdNetworks = 4;
inline constexpr std::size_t kSimulatedAdFormats = 5;

// "ad_mob", "facebook_ads", "iron_source", "host_ads"; "banner", "app_open", ... as in the file.
std::string_view SimulatedAdNetworkKey(SimulatedAdNetwork network);
std::string_view SimulatedAdFormatKey(SimulatedAdFormat format);
std::optional<SimulatedAdNetwork> SimulatedAdNetworkFromKey(std::string_view key);
std::optional<SimulatedAdFormat> SimulatedAdFormatFromKey(std::string_view key);
// What the test ad shows the player: "AdMob", "Facebook ads", ...; "Banner", "Rewarded", ...
std::string_view SimulatedAdNetworkTitle(SimulatedAdNetwork network);
std::string_view SimulatedAdFormatTitle(SimulatedAdFormat format);
bool IsFullScreen(SimulatedAdFormat format);
bool PaysReward(SimulatedAdFormat format);

struct SimulatedAdBehaviour {
    double fillRate = 0.9;
    std::int64_t latencyMs = 800;
    int noFillCode = 3;
    std::string noFillMessage = "No fill";
    int showFailureCode = 1;
    double durationSeconds = 5;
    std::int64_t retryDelayMs = 5000;
};

struct SimulatedAdInitialization {
    std::int64_t delayMs = 300;
    bool succeeds = true;
};

struct SimulatedAdSettings {
    std::array<SimulatedAdInitialization, kSimulatedAdNetworks> initialization{};
    std::array<std::array<SimulatedAdBehaviour, kSimulatedAdFormats>, kSimulatedAdNetworks> behaviour{};

    // The built-in settings, the same as the shipped file: most loads fill after a short delay.
    SimulatedAdSettings();

    const SimulatedAdInitialization& Initialization(SimulatedAdNetwork network) const;
    SimulatedAdInitialization& Initialization(SimulatedAdNetwork network);
    const SimulatedAdBehaviour& Behaviour(SimulatedAdNetwork network, SimulatedAdFormat format) const;
    SimulatedAdBehaviour& Behaviour(SimulatedAdNetwork network, SimulatedAdFormat format);
    // Every network and format at once (tests).
    void SetAll(const SimulatedAdBehaviour& behaviour);
};

// A settings text that cannot be used; what() names the file and the field.
class SimulatedAdSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The built-in settings overridden by `text`; `source` names the file in errors. Throws
// SimulatedAdSettingsError.
SimulatedAdSettings ParseSimulatedAdSettings(std::string_view text, std::string_view source);
// Reads a settings file; a missing or bad file is logged as an error naming file and field, and the
// built-in settings are answered.
SimulatedAdSettings LoadSimulatedAdSettings(const std::filesystem::path& file);
// The file of the setting RUSKEL_HOST_ADS_FILE, else the asset "Configs/simulated_ads" (built-in
// settings when the asset is missing).
SimulatedAdSettings SimulatedAdSettingsFromEnvironment();

}  // namespace Engine
