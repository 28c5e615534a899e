#pragma once
// The crash-log service: lines that name where they were written, sent to the crash-report SDK.
// Log through the macro, which fills in the caller's function, file and line:
//
//   OVRA_LOG(logManager, "level " + std::to_string(level) + " started");
//   // -> "level_screen.cpp:42: StartLevel: level 3 started"
#include <string>
#include <string_view>

#include "framework/service.h"

namespace Ovra {

struct ILogManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraILogManager";

    virtual void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
                     int sourceLineNumber) = 0;
};

// "<file name>:<line>: <member>" and, when the message is not empty, ": <message>". The file name is
// the last part of the path (after the last '/' or '\'), extension kept.
std::string FormatLogLine(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                          int sourceLineNumber);

}  // namespace Ovra

// `manager` is an ILogManager (or a reference/pointer-like to one through `.`/`->` as written).
#define OVRA_LOG(manager, message) (manager).Log((message), __func__, __FILE__, __LINE__)
