/*
 * Builds one tagged line per message and passes it to the engine log.
 */
#include "framework/native/logger.h"

#include <utility>

#include "engine/log/log.h"

namespace Ovra::Internal {

Logger::Logger(std::string tag) : tag_(std::move(tag)) {}

void Logger::Debug(std::string_view message) {
    // Only Error (4 > 3) silences this; Warning still passes.
    if (level_ > LogLevel::Warning) return;
    std::string line;
    line.reserve(tag_.size() + 2 + message.size());
    line.append(tag_).append(": ").append(message);
    Engine::Log::Info(line);
}

}  // namespace Ovra::Internal
