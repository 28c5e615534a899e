/*
 * Checks which location is derived from the environment for the preference file, and that a store
 * opened there can create its folders. Tests that depend on environment variables set them through
 * a scoped guard, which has to outlive the path lookup and puts the old values back when the test
 * ends. The resulting path is then either compared as text or handed to a store, which is closed
 * and reopened to prove that the value reached the disk.
 */
#include "engine/prefs/preference_store.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets (or unsets, for nullopt) the variables the location depends on, restoring them afterwards.
class Environment {
public:
    Environment(std::optional<std::string> prefs, std::optional<std::string> xdg, std::optional<std::string> home) {
        Apply("RUSKEL_PREFS_PATH", prefs);
        Apply("XDG_DATA_HOME", xdg);
        Apply("HOME", home);
    }
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // Copies the old value into a string before changing the variable, because the pointer from
    // getenv may no longer be valid after setenv.
    void Apply(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// For the three variables nullopt means unset, while an empty string means set but empty; the
// cases cover both.
struct PathCase {
    std::optional<std::string> prefs, xdg, home;
    std::string expected;
};

TEST(DefaultPreferencePath, FollowsSettingThenXdgThenHome) {
    // An empty setting counts as absent, and so does an empty or relative XDG folder:
    // "relative/dir" falls through to the home folder.
    const PathCase cases[] = {
        {std::nullopt, std::nullopt, "/home/ann", "/home/ann/.local/share/Ruskel/prefs.db"},
        {std::nullopt, "/data", "/home/ann", "/data/Ruskel/prefs.db"},
        {std::nullopt, "", "/home/ann", "/home/ann/.local/share/Ruskel/prefs.db"},
        {std::nullopt, "relative/dir", "/home/ann", "/home/ann/.local/share/Ruskel/prefs.db"},
        {"/tmp/elsewhere.db", "/data", "/home/ann", "/tmp/elsewhere.db"},
        {":memory:", "/data", "/home/ann", ":memory:"},
        {"", "/data", "/home/ann", "/data/Ruskel/prefs.db"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.expected);
        Environment environment(c.prefs, c.xdg, c.home);
        EXPECT_EQ(DefaultPreferencePath("Ruskel").string(), c.expected);
    }
}

TEST(DefaultPreferencePath, MemorySettingGivesAPrivateStore) {
    Environment environment(":memory:", std::nullopt, std::nullopt);
    PreferenceStore store(DefaultPreferencePath("Ruskel").string());
    store.Set("k", "v");
    EXPECT_EQ(store.Get("k"), "v");
    EXPECT_EQ(store.Path(), ":memory:");
}

TEST(PreferenceStore, CreatesMissingFolders) {
    Testing::TempDir dir;
    // Neither "data" nor the "Ruskel" folder below it exists yet, so two levels have to be made.
    Environment environment(std::nullopt, (dir.Path() / "data").string(), std::nullopt);
    const auto path = DefaultPreferencePath("Ruskel");
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
    {
        PreferenceStore store(path.string());
        store.Set("k", "v");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(PreferenceStore(path.string()).Get("k"), "v");
}

// A folder the store cannot make, for whatever reason, gives the one message of a folder it cannot write.
TEST(PreferenceStore, AFolderThatCannotBeMadeSaysTheGameCannotSaveThere) {
    Testing::TempDir dir;
    { std::ofstream(dir.File("data")) << "a file where the folder should be"; }
    // The first path needs a new folder below a regular file; the second has that regular file
    // itself as its parent.
    for (const std::string& path : {dir.File("data") + "/ruskel/prefs.db", dir.File("data") + "/prefs.db"}) {
        SCOPED_TRACE(path);
        try {
            PreferenceStore store(path);
            ADD_FAILURE() << "the store opened";
        } catch (const PreferenceStoreReadOnly& error) {
            EXPECT_NE(std::string(error.what()).find("the game cannot save its progress in"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine
