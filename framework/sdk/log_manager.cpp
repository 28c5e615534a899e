/*
 * Builds the single-line text of a crash-log entry from its message and source position.
 */
#include "framework/sdk/log_manager.h"

namespace Ovra {

std::string FormatLogLine(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                          int sourceLineNumber) {
    const auto slash = sourceFilePath.find_last_of("/\\");
    // For "a/b\c.cpp" the last separator is at index 3, leaving "c.cpp"; a path without one is
    // used whole.
    const std::string_view file = slash == std::string_view::npos ? sourceFilePath : sourceFilePath.substr(slash + 1);
    std::string line;
    line.append(file).append(":").append(std::to_string(sourceLineNumber)).append(": ").append(memberName);
    if (!message.empty()) line.append(": ").append(message);
    return line;
}

}  // namespace Ovra
