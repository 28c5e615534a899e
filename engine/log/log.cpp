/*
 * Sends accepted lines to the live captures and then to one shared spdlog logger on stderr. Write
 * is the way in: it compares the level with an atomic threshold, records the line in the
 * registered captures under the registry lock, then logs it. A LogCapture registers itself when
 * built and leaves when destroyed, so it sees just the lines accepted in between.
 */
#include "engine/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

struct Captures {
    std::mutex mutex;
    std::vector<LogCapture*> live;
};

// Function-local, so the registry is built on first use, even by a logging call made during static
// initialization.
Captures& captures() {
    static Captures c;
    return c;
}

std::atomic<int> g_threshold{static_cast<int>(LogLevel::Verbose)};

spdlog::level::level_enum toSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return spdlog::level::trace;
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

namespace Log {

std::shared_ptr<spdlog::logger> Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        // Trace lets everything through here, which leaves the filtering to g_threshold.
        l->set_level(spdlog::level::trace);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return logger;
}

void SetThreshold(LogLevel level) { g_threshold.store(static_cast<int>(level)); }

void Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < g_threshold.load()) return;
    {
        auto& c = captures();
        // Held while recording, so a capture cannot be destroyed midway. The order is this lock
        // first, then the capture's own mutex_.
        std::lock_guard lock(c.mutex);
        for (LogCapture* capture : c.live) capture->Record(level, message);
    }
    // The message goes in as an argument, so braces in it are not read as format fields.
    Logger()->log(toSpd(level), "{}", message);
}

}  // namespace Log

LogCapture::LogCapture() {
    auto& c = captures();
    std::lock_guard lock(c.mutex);
    c.live.push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = captures();
    std::lock_guard lock(c.mutex);
    c.live.erase(std::remove(c.live.begin(), c.live.end(), this), c.live.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Engine
