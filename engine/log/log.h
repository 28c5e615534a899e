#pragma once
// The engine log: one spdlog logger shared by every layer, with levels and a capturing sink for tests.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog { class logger; }

namespace Engine {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

namespace Log {
void Write(LogLevel level, std::string_view message);
inline void Verbose(std::string_view m) { Write(LogLevel::Verbose, m); }
inline void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
inline void Info(std::string_view m) { Write(LogLevel::Info, m); }
inline void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
inline void Error(std::string_view m) { Write(LogLevel::Error, m); }
// Lines below this level are dropped (default: Verbose, everything is written).
void SetThreshold(LogLevel level);
std::shared_ptr<spdlog::logger> Logger();
}  // namespace Log

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, every line written to the engine log is also recorded here (thread-safe).
// Captures nest: each live capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    friend void Log::Write(LogLevel, std::string_view);
    void Record(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace Engine
