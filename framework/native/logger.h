#pragma once
// The framework's logger, handed to every native plugin: one information line "<tag>: <message>" in
// the engine log per Debug call while its level lets it through (the level stays Verbose, so always).
#include <string>
#include <string_view>

namespace Ovra::Internal {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Debug(std::string_view message) = 0;
};

class Logger : public ILogger {
public:
    explicit Logger(std::string tag);
    void Debug(std::string_view message) override;
    const std::string& Tag() const { return tag_; }
    LogLevel Level() const { return level_; }

private:
    std::string tag_;
    LogLevel level_ = LogLevel::Verbose;
};

}  // namespace Ovra::Internal
