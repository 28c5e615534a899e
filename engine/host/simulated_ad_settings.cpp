/*
 * Turns a JSON settings text into a full table of ad behaviour per network and format, and
 * supplies the key and title lookups for that table. Parsing starts from the built-in values and
 * lays the sections of the text over them, from the most general to the most specific, so a key
 * left out keeps what the layers below gave it. A reader object checks types, ranges and unknown
 * keys and throws at the first problem. Loading from disk turns such an error into a log entry and
 * the built-in values, while the parse function lets it reach its caller.
 */
#include "engine/host/simulated_ad_settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/util/text_file.h"

namespace Engine {
namespace {

// Indexed by the enum's numeric value, so the order must match SimulatedAdNetwork. The error for
// an unknown network spells these names out by hand and has to change along with this table.
constexpr std::array<std::string_view, kSimulatedAdNetworks> kNetworkKeys{"ad_mob", "facebook_ads", "iron_source",
                                                                           "host_ads"};
constexpr std::array<std::string_view, kSimulatedAdNetworks> kNetworkTitles{"AdMob", "Facebook ads", "IronSource",
                                                                             "HostAds"};
// Same order as SimulatedAdFormat: index 2 is both Interstitial and "interstitial". Two swapped
// entries would still compile, but would read one format's settings into the other's slot.
constexpr std::array<std::string_view, kSimulatedAdFormats> kFormatKeys{"banner", "app_open", "interstitial",
                                                                         "rewarded_interstitial", "rewarded"};
constexpr std::array<std::string_view, kSimulatedAdFormats> kFormatTitles{"Banner", "App open", "Interstitial",
                                                                           "Rewarded interstitial", "Rewarded"};

// Shared upper limit of the settings given in milliseconds; 600000 ms is ten minutes.
constexpr std::int64_t kMaxDelayMs = 600000;

// Reads one layer of the file; every error names the file and the field's path.
class LayerReader {
public:
    explicit LayerReader(std::string_view source) : source_(source) {}

    // Being [[noreturn]], it lets the checks below go on as if the value were good. The throw
    // abandons the whole parse, so no caller receives half-read settings.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw SimulatedAdSettingsError("Simulated ad settings \"" + source_ + "\": field \"" + path + "\" " + problem);
    }

    const Json& Object(const Json& value, const std::string& path) const {
        if (!value.is_object()) Fail(path, "must be a JSON object");
        return value;
    }

    // A misspelt key such as "latency" fails here; without this check it would be skipped and the
    // default would stay in force unnoticed. Callers run Object() first, so that the items are
    // named keys.
    void OnlyKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view k : keys) known = known || key == k;
            if (!known) Fail(Join(path, key), "is not a known setting");
        }
    }

    // Accepts a whole number however it is written: 800, 800.0 and 8e2 all give 800, while 800.5
    // fails. Both limits are inclusive.
    std::int64_t Whole(const Json& value, const std::string& path, std::int64_t low, std::int64_t high) const {
        std::int64_t number = 0;
        bool whole = false;
        if (value.is_number_integer()) {
            // Unsigned values count as integers too, so they are told apart here. One above the
            // signed maximum, such as 2^63, would turn negative in the cast; `whole` stays false
            // for it and the range test is never reached.
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                whole = u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
                number = static_cast<std::int64_t>(u);
            } else {
                number = value.get<std::int64_t>();
                whole = true;
            }
        } else if (value.is_number_float()) {
            const double d = value.get<double>();
            // Below 9.0e15 a double still holds every whole number exactly (that ends at 2^53,
            // about 9.007e15), so the conversion loses nothing.
            whole = std::isfinite(d) && std::floor(d) == d && std::abs(d) < 9.0e15;
            number = static_cast<std::int64_t>(d);
        }
        if (!whole || number < low || number > high)
            Fail(path, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return number;
    }

    // With lowIncluded false the lower end itself is refused: for 0 and 600, 0 fails and 0.5
    // passes, and the message reads "must be a number more than 0, at most 600".
    double Number(const Json& value, const std::string& path, double low, double high, bool lowIncluded) const {
        const bool number = value.is_number() && std::isfinite(value.get<double>());
        const double d = number ? value.get<double>() : 0;
        if (!number || d > high || d < low || (!lowIncluded && d == low)) {
            std::ostringstream range;
            range << (lowIncluded ? "from " : "more than ") << low << (lowIncluded ? " to " : ", at most ") << high;
            Fail(path, "must be a number " + range.str());
        }
        return d;
    }

    bool Bool(const Json& value, const std::string& path) const {
        if (!value.is_boolean()) Fail(path, "must be true or false");
        return value.get<bool>();
    }

    std::string Text(const Json& value, const std::string& path) const {
        if (!value.is_string()) Fail(path, "must be a string");
        return value.get<std::string>();
    }

    // An empty path stands for the root, so a top-level key is reported as "ads" and a nested one
    // as "ads.fill_rate".
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    // Writes only the keys that are present, so `out` must already hold the values of the layer
    // below.
    void ReadInitialization(const Json& value, const std::string& path, SimulatedAdInitialization& out) const {
        Object(value, path);
        OnlyKeys(value, path, {"delay_ms", "succeeds"});
        if (value.contains("delay_ms")) out.delayMs = Whole(value["delay_ms"], Join(path, "delay_ms"), 0, kMaxDelayMs);
        if (value.contains("succeeds")) out.succeeds = Bool(value["succeeds"], Join(path, "succeeds"));
    }

    // Overlays one network and format in place. A bad value can throw after earlier keys were
    // written; the settings under construction are then dropped with the exception.
    void ReadBehaviour(const Json& value, const std::string& path, SimulatedAdBehaviour& out) const {
        Object(value, path);
        OnlyKeys(value, path,
                 {"fill_rate", "latency_ms", "no_fill_code", "no_fill_message", "show_failure_code", "duration_seconds",
                  "retry_delay_ms"});
        // The codes are stored as int, so their range is checked in 64 bits before the cast:
        // 3000000000 is reported as an error instead of wrapping to a negative code.
        constexpr std::int64_t kIntLow = std::numeric_limits<int>::min();
        constexpr std::int64_t kIntHigh = std::numeric_limits<int>::max();
        if (value.contains("fill_rate")) out.fillRate = Number(value["fill_rate"], Join(path, "fill_rate"), 0, 1, true);
        if (value.contains("latency_ms"))
            out.latencyMs = Whole(value["latency_ms"], Join(path, "latency_ms"), 0, kMaxDelayMs);
        if (value.contains("no_fill_code"))
            out.noFillCode = static_cast<int>(Whole(value["no_fill_code"], Join(path, "no_fill_code"), kIntLow, kIntHigh));
        if (value.contains("no_fill_message"))
            out.noFillMessage = Text(value["no_fill_message"], Join(path, "no_fill_message"));
        if (value.contains("show_failure_code"))
            out.showFailureCode =
                static_cast<int>(Whole(value["show_failure_code"], Join(path, "show_failure_code"), kIntLow, kIntHigh));
        if (value.contains("duration_seconds"))
            out.durationSeconds = Number(value["duration_seconds"], Join(path, "duration_seconds"), 0, 600, false);
        // Unlike the latency, which may be 0, this wait has a floor of 100 ms.
        if (value.contains("retry_delay_ms"))
            out.retryDelayMs = Whole(value["retry_delay_ms"], Join(path, "retry_delay_ms"), 100, kMaxDelayMs);
    }

    // "formats": {"<format>": {...}} applied to the behaviours of one network.
    void ReadFormats(const Json& value, const std::string& path,
                     std::array<SimulatedAdBehaviour, kSimulatedAdFormats>& out) const {
        Object(value, path);
        for (const auto& [key, format] : value.items()) {
            const auto which = SimulatedAdFormatFromKey(key);
            if (!which) Fail(Join(path, key), "is not an ad format (banner, app_open, interstitial, "
                                              "rewarded_interstitial, rewarded)");
            // The enum value picks the slot within this one network's row; the caller decides
            // which rows receive the layer.
            ReadBehaviour(format, Join(path, key), out[static_cast<std::size_t>(*which)]);
        }
    }

private:
    std::string source_;
};

// Converts a file error into the one type LoadSimulatedAdSettings catches. Left as it is, a
// missing file would pass through that function instead of giving the built-in settings.
std::string ReadFile(const std::filesystem::path& file) {
    try {
        return ReadTextFile(file);
    } catch (const TextFileError& error) {
        throw SimulatedAdSettingsError("Simulated ad settings: " + std::string(error.what()));
    }
}

}  // namespace

// For a value outside the enum, at() throws std::out_of_range rather than reading past the table.
// The view points at a string literal, so it stays valid for the whole run.
std::string_view SimulatedAdNetworkKey(SimulatedAdNetwork network) {
    return kNetworkKeys.at(static_cast<std::size_t>(network));
}
std::string_view SimulatedAdFormatKey(SimulatedAdFormat format) {
    return kFormatKeys.at(static_cast<std::size_t>(format));
}
std::string_view SimulatedAdNetworkTitle(SimulatedAdNetwork network) {
    return kNetworkTitles.at(static_cast<std::size_t>(network));
}
std::string_view SimulatedAdFormatTitle(SimulatedAdFormat format) {
    return kFormatTitles.at(static_cast<std::size_t>(format));
}

// The match is exact and case-sensitive: "ad_mob" is found, while the title "AdMob" gives nullopt.
std::optional<SimulatedAdNetwork> SimulatedAdNetworkFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kNetworkKeys.size(); ++i)
        if (kNetworkKeys[i] == key) return static_cast<SimulatedAdNetwork>(i);
    return std::nullopt;
}

std::optional<SimulatedAdFormat> SimulatedAdFormatFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kFormatKeys.size(); ++i)
        if (kFormatKeys[i] == key) return static_cast<SimulatedAdFormat>(i);
    return std::nullopt;
}

bool IsFullScreen(SimulatedAdFormat format) { return format != SimulatedAdFormat::Banner; }

bool PaysReward(SimulatedAdFormat format) {
    return format == SimulatedAdFormat::Rewarded || format == SimulatedAdFormat::RewardedInterstitial;
}

// Raises the two paying formats from the struct's default of 5 seconds to 10 on every network. The
// parser builds on such an object, so these durations hold wherever a file names none.
SimulatedAdSettings::SimulatedAdSettings() {
    for (auto& network : behaviour) {
        for (std::size_t f = 0; f < kSimulatedAdFormats; ++f) {
            if (PaysReward(static_cast<SimulatedAdFormat>(f))) network[f].durationSeconds = 10;
        }
    }
}

const SimulatedAdInitialization& SimulatedAdSettings::Initialization(SimulatedAdNetwork network) const {
    return initialization.at(static_cast<std::size_t>(network));
}
SimulatedAdInitialization& SimulatedAdSettings::Initialization(SimulatedAdNetwork network) {
    return initialization.at(static_cast<std::size_t>(network));
}
const SimulatedAdBehaviour& SimulatedAdSettings::Behaviour(SimulatedAdNetwork network,
                                                           SimulatedAdFormat format) const {
    return behaviour.at(static_cast<std::size_t>(network)).at(static_cast<std::size_t>(format));
}
SimulatedAdBehaviour& SimulatedAdSettings::Behaviour(SimulatedAdNetwork network, SimulatedAdFormat format) {
    return behaviour.at(static_cast<std::size_t>(network)).at(static_cast<std::size_t>(format));
}

// Replaces whole entries, including the longer durations of the paying formats; the initialisation
// settings are left alone.
void SimulatedAdSettings::SetAll(const SimulatedAdBehaviour& value) {
    for (auto& network : behaviour) network.fill(value);
}

SimulatedAdSettings ParseSimulatedAdSettings(std::string_view text, std::string_view source) {
    const LayerReader reader(source);
    Json parsed;
    try {
        parsed = ParseJsonText(text);
    } catch (const JsonTextError& error) {
        throw SimulatedAdSettingsError("Simulated ad settings \"" + std::string(source) + "\": " + error.what());
    }
    const Json& root = reader.Object(parsed, "(root)");
    reader.OnlyKeys(root, "", {"initialize", "ads", "formats", "networks"});

    SimulatedAdSettings settings;
    // Layers, lowest first: every network's initialisation and ads, every network's formats, then one
    // network's own keys.
    if (root.contains("initialize")) {
        // Starts from the defaults, so {"delay_ms": 200} gives every network 200 ms with
        // `succeeds` still true. Filling every slot loses nothing only because no other layer has
        // touched them yet, so this must stay ahead of the per-network section.
        SimulatedAdInitialization all;
        reader.ReadInitialization(root["initialize"], "initialize", all);
        settings.initialization.fill(all);
    }
    if (root.contains("ads")) {
        // Durations differ per format by default; a common layer overrides only the keys it names.
        for (auto& network : settings.behaviour)
            for (auto& format : network) reader.ReadBehaviour(root["ads"], "ads", format);
    }
    if (root.contains("formats")) {
        for (auto& network : settings.behaviour) reader.ReadFormats(root["formats"], "formats", network);
    }
    // Comes last so that a network's own keys win, even its general "ads" over a common format:
    // with formats.banner.fill_rate 1.0 and networks.ad_mob.ads.fill_rate 0.5, AdMob banners end
    // at 0.5 and those of the other networks at 1.0.
    if (root.contains("networks")) {
        const Json& networks = reader.Object(root["networks"], "networks");
        for (const auto& [key, value] : networks.items()) {
            const std::string path = "networks." + key;
            const auto network = SimulatedAdNetworkFromKey(key);
            if (!network)
                reader.Fail(path, "is not an ad network (ad_mob, facebook_ads, iron_source, host_ads)");
            reader.Object(value, path);
            reader.OnlyKeys(value, path, {"initialize", "ads", "formats"});
            const auto n = static_cast<std::size_t>(*network);
            if (value.contains("initialize"))
                reader.ReadInitialization(value["initialize"], path + ".initialize", settings.initialization[n]);
            // Ads go before formats here as well; in reverse, the general value would overwrite
            // the narrower one.
            if (value.contains("ads"))
                for (auto& format : settings.behaviour[n]) reader.ReadBehaviour(value["ads"], path + ".ads", format);
            if (value.contains("formats")) reader.ReadFormats(value["formats"], path + ".formats", settings.behaviour[n]);
        }
    }
    return settings;
}

// One bad field discards the whole file, including the sections that were read without error. The
// empty braces run the constructor, so the fallback keeps the 10 second rewarded ads.
SimulatedAdSettings LoadSimulatedAdSettings(const std::filesystem::path& file) {
    try {
        return ParseSimulatedAdSettings(ReadFile(file), file.string());
    } catch (const SimulatedAdSettingsError& e) {
        Log::Error(std::string(e.what()) + "; using the built-in ad settings");
        return {};
    }
}

SimulatedAdSettings SimulatedAdSettingsFromEnvironment() {
    // A variable set to an empty text counts as unset. Once it names a file the asset is no longer
    // tried: if that file fails to load, the built-in settings apply.
    if (const char* file = std::getenv("RUSKEL_HOST_ADS_FILE"); file != nullptr && *file != '\0')
        return LoadSimulatedAdSettings(file);
    if (const auto asset = Resources::Resolve("Configs/simulated_ads", {".json"})) return LoadSimulatedAdSettings(*asset);
    Log::Warning("Simulated native host: no asset \"Configs/simulated_ads\"; using the built-in ad settings");
    return {};
}

}  // namespace Engine
