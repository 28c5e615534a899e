/*
 * Turns environment variables into a SimulatedHostSettings. FromEnvironment starts from the
 * struct's defaults and overwrites a field when its variable is set and parses; text that does not
 * parse goes to Ignored and the default stays. The parse functions do not log: they answer nullopt
 * and leave the warning to the caller, which knows the variable's name. The ad settings take
 * another path and come whole from SimulatedAdSettingsFromEnvironment.
 */
#include "engine/host/simulated_host_settings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"

namespace Engine {
namespace {

// The whole text must be one decimal number. from_chars takes a leading '-' but no '+' and no
// blank, and the end check refuses trailing text: "12" and "-3" pass, "12px", " 12" and "" do not.
// A number beyond 64 bits gives nullopt too.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A variable set to nothing counts as unset, so it keeps the default without a warning.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

void Ignored(const char* name, const char* value) {
    Log::Warning(std::string("Simulated native host: ignoring the setting ") + name + "=\"" + value + "\"");
}

}  // namespace

std::optional<PixelSize> ParseViewSizeSetting(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseWhole(text.substr(0, x));
    const auto height = ParseWhole(text.substr(x + 1));
    // The bounds are tested on the 64-bit values, before the casts to int. "1080x1920" gives 1080
    // and 1920; "1080x" fails on its empty height, and "10x20x30" because "20x30" is no whole
    // number.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > 100000 || *height > 100000) return std::nullopt;
    return PixelSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<std::pair<SimulatedAdNetwork, SimulatedAdFormat>> ParseDemoAdSetting(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto network = SimulatedAdNetworkFromKey(text.substr(0, colon));
    const auto format = SimulatedAdFormatFromKey(text.substr(colon + 1));
    if (!network || !format || !IsFullScreen(*format)) return std::nullopt;
    return std::pair{*network, *format};
}

SimulatedHostSettings SimulatedHostSettings::FromEnvironment() {
    SimulatedHostSettings settings;
    if (const char* value = Setting("RUSKEL_HOST_VIEW_SIZE")) {
        if (auto size = ParseViewSizeSetting(value)) {
            settings.viewSize = size;
        } else {
            Ignored("RUSKEL_HOST_VIEW_SIZE", value);
        }
    }
    if (const char* value = Setting("RUSKEL_HOST_ONLINE")) {
        const std::string_view text(value);
        if (text == "1" || text == "true") {
            settings.online = true;
        } else if (text == "0" || text == "false") {
            settings.online = false;
        } else {
            Ignored("RUSKEL_HOST_ONLINE", value);
        }
    }
    if (const char* value = Setting("RUSKEL_HOST_LATENCY_MS")) {
        const auto ms = ParseWhole(value);
        if (ms && *ms >= 0 && *ms <= 600000) {
            settings.latency = std::chrono::milliseconds(*ms);
        } else {
            Ignored("RUSKEL_HOST_LATENCY_MS", value);
        }
    }
    settings.ads = SimulatedAdSettingsFromEnvironment();
    if (const char* value = Setting("RUSKEL_HOST_DEMO_AD")) {
        if (auto demo = ParseDemoAdSetting(value)) {
            settings.demoAd = demo;
        } else {
            Ignored("RUSKEL_HOST_DEMO_AD", value);
        }
    }
    return settings;
}

}  // namespace Engine
