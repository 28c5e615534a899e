#pragma once
// Resources: read-only assets under one root folder, addressed by paths without extension.
//
// Root: Resources::SetRoot(path) when set, else the setting RUSKEL_ASSETS (environment), else
// "<directory of the executable>/assets". A path never leaves the root: empty, absolute, "." or ".."
// segments, empty segments, backslashes and NUL are rejected, and so is a file whose canonical path is
// outside the canonical root (a symlink escape). A missing or rejected resource answers nullopt and logs
// a warning naming it, once per path; so does a text larger than kMaxTextFileBytes (engine/util/text_file.h).
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace Engine {

class Resources {
public:
    static std::filesystem::path Root();
    // Overrides the root; an empty path goes back to the default. Also forgets which misses were logged.
    static void SetRoot(std::filesystem::path root);

    // True when `path` is a well-formed relative resource path (the lexical checks only).
    static bool IsSafePath(std::string_view path);
    // The first existing regular file root/path + extension, trying the extensions in order
    // (e.g. {".png"}; {""} for a path that carries its extension). Not logged.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);
    // "Configs/level_config" -> <root>/Configs/level_config.json, else .txt.
    static std::optional<std::string> LoadText(std::string_view path);
    // The same read for callers that report their own errors: nullopt when there is no such resource,
    // nothing logged; throws TextFileError naming the file when it is there but cannot be read (larger
    // than kMaxTextFileBytes, ...).
    static std::optional<std::string> ReadText(std::string_view path);
    // LoadText on a worker thread; the caller resumes on the main thread.
    static Task<std::optional<std::string>> LoadTextAsync(std::string_view path);
};

}  // namespace Engine
