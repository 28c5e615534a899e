/*
 * Exercises how resource paths are checked, resolved to files and read as text, against a
 * throwaway folder tree built on disk for each test. The fixture points the process-wide Resources
 * root at that tree and clears it in its destructor, so the tests share static state. Names mostly
 * come without an extension, and a lookup that fails gives an empty optional. The links and the
 * file beside the root probe whether a lookup can leave it.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/util/text_file.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ResourcesTest : public RuntimeTest {
protected:
    ResourcesTest() {
        base = fs::temp_directory_path() /
               ("core_resources_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that never reached the destructor must go first: the link calls below
        // throw when their name already exists.
        fs::remove_all(base);
        root = base / "assets";
        Write(root / "Configs/level_config.json", "{\"a\":1}");
        Write(root / "Configs/notes.txt", "plain");
        Write(root / "Configs/both.json", "json wins");
        Write(root / "Configs/both.txt", "txt loses");
        Write(base / "secret.json", "outside");
        // Leads to the parent of the root, so "escape/secret" plus ".json" names a file that does
        // exist, and a refusal cannot be mistaken for a missing file.
        fs::create_directory_symlink(base, root / "escape");
        fs::create_symlink(base / "secret.json", root / "Configs/linked.json");
        fs::create_symlink(root / "Configs/notes.txt", root / "Configs/inside.txt");
        Resources::SetRoot(root);
    }
    ~ResourcesTest() override {
        Resources::SetRoot({});
        // Links are deleted, not followed, so the link back to base causes no loop.
        fs::remove_all(base);
    }
    fs::path base, root;
};

struct PathCase {
    const char* path;
    bool safe;
};

// Spelling decides, not the disk: no Level001 file exists here, yet its path passes, while
// "Configs/.." fails although it would stay inside the root.
TEST_F(ResourcesTest, PathTable) {
    const PathCase cases[] = {
        {"Configs/level_config", true},
        {"Prefabs/Levels/Level001", true},
        {"a", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"Configs/../../secret", false},
        {"Configs/..", false},
        {"./Configs/notes", false},
        {"Configs//notes", false},
        {"Configs/", false},
        {"Configs\\notes", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << '"' << c.path << '"';
    // The length 14 keeps the embedded zero and the three letters after it; a view made from the
    // bare literal would end at "Configs/no".
    EXPECT_FALSE(Resources::IsSafePath(std::string_view("Configs/no\0tes", 14)));
}

struct LoadCase {
    const char* path;
    std::optional<std::string> text;
};

TEST_F(ResourcesTest, LoadTextTable) {
    const LoadCase cases[] = {
        {"Configs/level_config", "{\"a\":1}"},
        {"Configs/notes", "plain"},
        {"Configs/both", "json wins"},
        {"Configs/inside", "plain"},           // a link that stays inside the root
        {"Configs/linked", std::nullopt},      // a link to a file outside the root
        {"escape/secret", std::nullopt},       // a folder link out of the root
        {"../secret", std::nullopt},
        {"Configs/missing", std::nullopt},
        {"Configs", std::nullopt},             // a folder is not a resource
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
    std::string absolute = (base / "secret").string();
    EXPECT_EQ(Resources::LoadText(absolute), std::nullopt);
}

TEST_F(ResourcesTest, ResolveTriesExtensionsInOrder) {
    // No .png exists, so the search moves on to .txt and stops there, the reverse of the order
    // LoadText shows for the same name.
    auto found = Resources::Resolve("Configs/both", {".png", ".txt", ".json"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename(), "both.txt");
    // An empty extension tries the path exactly as given.
    EXPECT_EQ(Resources::Resolve("Configs/notes.txt", {""})->filename(), "notes.txt");
    EXPECT_FALSE(Resources::Resolve("Configs/notes", {".png"}));
}

TEST_F(ResourcesTest, MissingResourceIsLoggedOncePerPath) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Configs/missing"));
    EXPECT_FALSE(Resources::LoadText("Configs/missing"));
    EXPECT_FALSE(Resources::LoadText("../up"));
    EXPECT_FALSE(Resources::LoadText("../up"));
    // Four failed calls on two paths give two warnings, and a refused path is logged just like a
    // missing one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Configs/missing"));
    EXPECT_TRUE(log.Contains("../up"));
}

// A packaged text over the size limit used to be read whole, however large.
TEST_F(ResourcesTest, ATextOverTheSizeLimitIsRefusedNamingTheFile) {
    Write(root / "Configs/large.json", std::string(kMaxTextFileBytes + 1, ' '));
    // Exactly at the limit is still accepted; one byte more is not.
    Write(root / "Configs/at_limit.json", std::string(kMaxTextFileBytes, ' '));
    // The message carries the resolved path, so the expected text starts from the canonical root
    // in case the temporary folder is itself reached through a link.
    const std::string reason = (fs::canonical(root) / "Configs/large.json").string() + ": the file is larger than " +
                               std::to_string(kMaxTextFileBytes) + " bytes";
    LogCapture log;
    // LoadText turns the read error into a log line and an empty result, while ReadText below lets
    // the same error out as an exception.
    EXPECT_FALSE(Resources::LoadText("Configs/large"));
    EXPECT_TRUE(log.Contains("Resource cannot be read: " + reason)) << reason;
    try {
        Resources::ReadText("Configs/large");
        ADD_FAILURE() << "read";
    } catch (const TextFileError& error) {
        EXPECT_EQ(error.what(), reason);
    }
    EXPECT_EQ(Resources::ReadText("Configs/at_limit")->size(), kMaxTextFileBytes);
    EXPECT_EQ(Resources::ReadText("Configs/level_config"), "{\"a\":1}");
    EXPECT_FALSE(Resources::ReadText("Configs/missing"));
}

TEST_F(ResourcesTest, RootComesFromTheSettingUnlessSet) {
    Resources::SetRoot({});
    const char* previous = std::getenv("RUSKEL_ASSETS");
    // Copied because setenv and unsetenv may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    setenv("RUSKEL_ASSETS", root.c_str(), 1);
    EXPECT_EQ(Resources::Root(), root);
    EXPECT_EQ(Resources::LoadText("Configs/notes"), "plain");
    unsetenv("RUSKEL_ASSETS");
    // With neither a set root nor the variable, the root is the "assets" folder beside the running
    // executable.
    EXPECT_EQ(Resources::Root().filename(), "assets");
    EXPECT_EQ(Resources::Root().parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
    if (previous) setenv("RUSKEL_ASSETS", saved.c_str(), 1);
}

// The path is taken by value so that it lives in the coroutine frame across the suspension; the
// two references need variables that outlive the task.
Task<> ReadAsync(std::string path, std::optional<std::string>& out, std::thread::id& resumedOn) {
    out = co_await Resources::LoadTextAsync(path);
    resumedOn = std::this_thread::get_id();
}

TEST_F(ResourcesTest, LoadTextAsyncResumesOnTheMainThread) {
    // Starts as "unset" so that an empty value at the end proves the coroutine assigned it.
    std::optional<std::string> text, missing = "unset";
    std::thread::id resumedOn, resumedOn2;
    Task<> read = ReadAsync("Configs/level_config", text, resumedOn);
    Task<> miss = ReadAsync("Configs/missing", missing, resumedOn2);
    // The worker really runs, so the virtual time budget is generous and frames are cheap.
    ASSERT_TRUE(runtime->PumpUntil([&] { return read.IsCompleted() && miss.IsCompleted(); }, 10'000'000, 1));
    read.Result();
    EXPECT_EQ(text, "{\"a\":1}");
    EXPECT_EQ(missing, std::nullopt);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn2, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine::Testing
