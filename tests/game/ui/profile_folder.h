#pragma once
// A fresh data folder for one test: XDG_DATA_HOME points at a temporary folder (so the preference file
// and the outside-service stand-in's files land there) for the fixture's life, and is restored after.
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace Ruskel::Testing {

class ProfileFolder {
public:
    ProfileFolder() {
        Save("XDG_DATA_HOME", xdg_);
        Save("RUSKEL_SDK_DIR", sdk_);
        Save("RUSKEL_PREFS_PATH", prefs_);
        setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
        unsetenv("RUSKEL_SDK_DIR");
        unsetenv("RUSKEL_PREFS_PATH");
    }
    ~ProfileFolder() {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("RUSKEL_SDK_DIR", sdk_);
        Restore("RUSKEL_PREFS_PATH", prefs_);
    }
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_.Path(); }
    // The game's preference file inside the folder.
    std::string PrefsPath() const { return (dir_.Path() / "ruskel" / "prefs.db").string(); }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) setenv(name, slot->c_str(), 1);
        else unsetenv(name);
    }
    Engine::Testing::TempDir dir_;
    std::optional<std::string> xdg_, sdk_, prefs_;
};

}  // namespace Ruskel::Testing
