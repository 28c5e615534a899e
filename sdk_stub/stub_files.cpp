#include "sdk_stub/stub_files.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

namespace OvraSdkStub {
namespace {

// Never destroyed: a fetch thread may still write while the process ends.
std::mutex& FileMutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

// An unset, empty or relative setting gives an empty path, which sends Folder on to its next
// choice: XDG_DATA_HOME=data is passed over for HOME.
std::filesystem::path Absolute(const char* setting) {
    if (setting == nullptr || *setting == '\0') return {};
    std::filesystem::path path(setting);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path Folder() {
    if (auto dir = Absolute(std::getenv("RUSKEL_SDK_DIR")); !dir.empty()) return dir;
    if (auto xdg = Absolute(std::getenv("XDG_DATA_HOME")); !xdg.empty()) return xdg / "ruskel" / "sdk";
    if (auto home = Absolute(std::getenv("HOME")); !home.empty()) return home / ".local" / "share" / "ruskel" / "sdk";
    return std::filesystem::temp_directory_path() / "ruskel-sdk";
}

void AppendLine(const std::string& file, const std::string& line) {
    std::lock_guard lock(FileMutex());
    const std::filesystem::path folder = Folder();
    std::error_code error;
    // The error_code form does not throw; if the folder cannot be made, the open fails and the
    // line is dropped silently.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

void LogWarning(const std::string& message) {
    std::fprintf(stderr, "ovra_sdk: %s\n", message.c_str());
    AppendLine("sdk_log.txt", message);
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace OvraSdkStub
