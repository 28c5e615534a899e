#include "sdk_stub/stub_remote_config.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/util/text_file.h"
#include "sdk_stub/stub_files.h"

namespace OvraSdkStub {
namespace {

using nlohmann::json;

constexpr const char* kValuesFile = "remote_config.json";
constexpr const char* kStateFile = "remote_config_state.json";
constexpr std::int64_t kDefaultFetchDelayMs = 0;

// Never destroyed, like the instance: a fetch thread may still run while the process ends.
std::mutex& Mutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

// Values nested deeper than this are refused: copying, writing and destroying a value recurse once
// per level, so thousands of nested arrays would overflow the stack of whichever thread touches them.
constexpr int kMaxValueDepth = 64;
// The state file holds the values two levels down ("active" / "fetched", then the key).
constexpr int kMaxStateDepth = kMaxValueDepth + 2;

// Parsing itself keeps no stack of its own per level: the depth is checked as the text is read, and
// a value that goes too deep is dropped before it is built.
json ReadJsonFile(const std::filesystem::path& path, int maxDepth, bool& readable) {
    std::string text;
    try {
        text = Engine::ReadTextFile(path);
    } catch (const Engine::TextFileError& error) {
        // A file that is not there is no fault of its own (nothing was stored or configured yet).
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) LogWarning(std::string(error.what()) + "; ignored");
        readable = false;
        return nullptr;
    }
    bool tooDeep = false;
    const json::parser_callback_t limit = [&tooDeep, maxDepth](int depth, json::parse_event_t, json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    json value = json::parse(text, limit, /*allow_exceptions=*/false);
    if (tooDeep) {
        LogWarning(path.filename().string() + " nests deeper than " + std::to_string(maxDepth) + " levels; ignored");
        readable = false;
        return nullptr;
    }
    readable = !value.is_discarded();
    return readable ? value : json(nullptr);
}

// A remote value as a long: integers in range, whole-number-valued decimals in range (3.0), and texts that
// are exactly a decimal integer in range. A decimal with a fraction (2.7) or a boolean is no whole number:
// cutting or counting it would change the value without a word.
std::optional<std::int64_t> ToLong(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^63 itself is out of range; every double below it converts.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
        if (std::trunc(d) != d) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
    }
    return std::nullopt;
}

std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    // Never destroyed: a fetch thread still waiting when the program ends must find it whole.
    static RemoteConfig* const instance = new RemoteConfig;
    return *instance;
}

std::int64_t RemoteConfig::FetchDelayMs() {
    const char* setting = std::getenv("RUSKEL_SDK_FETCH_DELAY_MS");
    if (setting == nullptr || *setting == '\0') return kDefaultFetchDelayMs;
    std::int64_t ms = 0;
    const char* end = setting + std::char_traits<char>::length(setting);
    const auto [stop, error] = std::from_chars(setting, end, ms);
    if (error != std::errc() || stop != end || ms < 0 || ms > 600000) return kDefaultFetchDelayMs;
    return ms;
}

void RemoteConfig::Load() {
    if (loaded_) return;
    loaded_ = true;
    bool readable = false;
    const json state = ReadJsonFile(Folder() / kStateFile, kMaxStateDepth, readable);
    if (!readable || !state.is_object()) return;
    if (auto it = state.find("active"); it != state.end() && it->is_object()) active_ = *it;
    if (auto it = state.find("fetched"); it != state.end() && it->is_object()) fetched_ = *it;
    if (auto it = state.find("last_fetch_successful"); it != state.end() && it->is_boolean()) {
        lastFetchSuccessful_ = it->get<bool>();
    }
    if (auto it = state.find("fetch_time_ms"); it != state.end() && it->is_number_integer()) {
        fetchTimeMs_ = it->get<std::int64_t>();
    }
}

void RemoteConfig::Save() {
    json state = json::object();
    state["active"] = active_;
    state["fetched"] = fetched_;
    state["last_fetch_successful"] = lastFetchSuccessful_;
    state["fetch_time_ms"] = fetchTimeMs_;
    const std::filesystem::path folder = Folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Written beside and renamed over, so a crash never leaves half a file.
    const std::filesystem::path temporary = folder / (std::string(kStateFile) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << state.dump();
        if (!out) return;
    }
    std::filesystem::rename(temporary, folder / kStateFile, error);
}

void RemoteConfig::SetDefault(const std::string& key, json value) {
    std::lock_guard lock(Mutex());
    defaults_[key] = std::move(value);
}

bool RemoteConfig::Fetch() {
    std::this_thread::sleep_for(std::chrono::milliseconds(FetchDelayMs()));
    std::lock_guard lock(Mutex());
    Load();
    bool readable = false;
    const std::filesystem::path file = Folder() / kValuesFile;
    json values = ReadJsonFile(file, kMaxValueDepth, readable);
    std::error_code error;
    if (!readable && !std::filesystem::exists(file, error)) {
        values = json::object();  // nothing configured on the "server": a successful, empty fetch
        readable = true;
    }
    lastFetchSuccessful_ = readable && values.is_object();
    if (lastFetchSuccessful_) {
        fetched_ = std::move(values);
        fetchTimeMs_ = NowMs();
    }
    Save();
    return lastFetchSuccessful_;
}

bool RemoteConfig::Activate() {
    std::lock_guard lock(Mutex());
    Load();
    if (!fetched_.is_object()) return false;
    active_ = std::move(fetched_);
    fetched_ = nullptr;
    Save();
    return true;
}

bool RemoteConfig::LastFetchSuccessful() {
    std::lock_guard lock(Mutex());
    Load();
    return lastFetchSuccessful_;
}

std::int64_t RemoteConfig::FetchTimeMs() {
    std::lock_guard lock(Mutex());
    Load();
    return fetchTimeMs_;
}

const json* RemoteConfig::Find(const std::string& key) {
    if (auto it = active_.find(key); it != active_.end()) return &*it;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &*it;
    return nullptr;
}

std::int64_t RemoteConfig::GetLong(const std::string& key) {
    std::lock_guard lock(Mutex());
    Load();
    // A remote value that is no number in range is reported and the key's default answers instead.
    if (auto it = active_.find(key); it != active_.end()) {
        if (const auto number = ToLong(*it)) return *number;
        LogWarning("remote value \"" + key + "\" is not a whole number in range (" + Shown(*it) +
                   "); its default is used");
    }
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        if (const auto number = ToLong(*it)) return *number;
    }
    return 0;
}

std::string RemoteConfig::GetString(const std::string& key) {
    std::lock_guard lock(Mutex());
    Load();
    const json* value = Find(key);
    if (value == nullptr) return {};
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

}  // namespace OvraSdkStub
