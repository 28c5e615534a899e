/*
 * Turns resource paths without extensions into files below one root directory and reads them as
 * text. A lookup takes the current root, checks the path's spelling, tries the extensions in turn
 * and accepts a file only if its canonical location is still inside the root. LoadText and
 * LoadTextAsync share a routine that logs a failed lookup or read and returns nothing; Resolve and
 * ReadText bypass it. One mutex guards the override root and the set of logged paths, because
 * loads also run on worker threads.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/log/log.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/util/text_file.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct State {
    std::mutex mutex;
    fs::path overrideRoot;
    std::set<std::string, std::less<>> logged;  // paths already warned about
};

State& TheState() {
    static State state;
    return state;
}

fs::path ExecutableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

// Keyed by path alone: once a path was logged as missing, a later read error on it stays silent
// until SetRoot clears the set. The lock is released before logging.
void WarnOnce(std::string_view path, const std::string& message) {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        if (!s.logged.emplace(path).second) return;
    }
    Log::Warning(message);
}

// True when `inner` is `outer` or lies below it (both canonical).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, so /a/assets2 does not count as inside /a/assets, which a
    // string prefix test would accept.
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

std::optional<fs::path> ResolveUnder(const fs::path& root, std::string_view path,
                                     std::initializer_list<std::string_view> extensions) {
    if (!Resources::IsSafePath(path)) return std::nullopt;
    std::error_code ec;
    fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    // The first match wins: with {".json", ".txt"}, "ui/menu" yields menu.json even when menu.txt
    // exists too.
    for (std::string_view ext : extensions) {
        std::string relative(path);
        relative += ext;
        fs::path candidate = canonicalRoot / fs::path(relative);
        if (!fs::is_regular_file(candidate, ec)) continue;
        fs::path real = fs::canonical(candidate, ec);
        if (ec || !IsWithin(real, canonicalRoot)) continue;  // a link leading out of the root
        return real;
    }
    return std::nullopt;
}

std::optional<std::string> LoadTextUnder(const fs::path& root, std::string_view path) {
    if (!Resources::IsSafePath(path)) {
        WarnOnce(path, "Resource path rejected: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::optional<fs::path> file = ResolveUnder(root, path, {".json", ".txt"});
    if (!file) {
        WarnOnce(path, "Resource not found: " + std::string(path));
        return std::nullopt;
    }
    try {
        return ReadTextFile(*file);
    } catch (const TextFileError& error) {
        WarnOnce(path, "Resource cannot be read: " + std::string(error.what()));
        return std::nullopt;
    }
}

}  // namespace

// An override from SetRoot wins, then a non-empty RUSKEL_ASSETS, then the assets directory beside
// the executable.
fs::path Resources::Root() {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        if (!s.overrideRoot.empty()) return s.overrideRoot;
    }
    if (const char* env = std::getenv("RUSKEL_ASSETS"); env && *env) return fs::path(env);
    return ExecutableDirectory() / "assets";
}

void Resources::SetRoot(fs::path root) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.overrideRoot = std::move(root);
    s.logged.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= catches a trailing slash: for "a/" start reaches 2, equal to the size, and the last
    // segment is empty. For "a/b" start ends at 4, past the size of 3.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) {
    return ResolveUnder(Root(), path, extensions);
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return LoadTextUnder(Root(), path); }

// Nullopt means the path did not resolve; unlike in LoadText, a TextFileError from the read
// reaches the caller.
std::optional<std::string> Resources::ReadText(std::string_view path) {
    const std::optional<fs::path> file = ResolveUnder(Root(), path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return ReadTextFile(*file);
}

Task<std::optional<std::string>> Resources::LoadTextAsync(std::string_view path) {
    TaskCompletionSource<std::optional<std::string>> source;
    Task<std::optional<std::string>> task = source.GetTask();
    // The worker gets its own copies: the caller's text and the root as they are now.
    std::thread([source, path = std::string(path), root = Root()]() mutable {
        try {
            source.SetResult(LoadTextUnder(root, path));
        } catch (...) {
            // An exception leaving a thread's function would terminate the process, so it travels
            // through the task instead.
            source.SetException(std::current_exception());
        }
    }).detach();
    return task;
}

}  // namespace Engine
