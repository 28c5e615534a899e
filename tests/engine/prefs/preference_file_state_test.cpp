// The preference file in the states a player's machine can leave it in: held by another run of the game,
// read-only, or a sound database that is not ours. None of them is taken for a damaged file; a file that
// is moved aside is moved byte for byte as it was found.
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempDir;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and answers its exit code (-1 when it did not exit). As root (the
// permission bits mean nothing to root) the child first becomes the unprivileged user "nobody".
int InChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = fork();
    if (child == 0) {
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        int code = 101;
        try {
            code = body();
        } catch (...) {
            code = 102;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PreferenceFileState, ASecondStoreOnTheSameFileIsRefusedAndWritesNothing) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    PreferenceStore first(path);
    first.Set("coins", "10");
    const std::vector<std::string> files = Names(dir);

    // In this process, and in another one (the game started twice).
    EXPECT_THROW(PreferenceStore{path}, PreferenceStoreInUse);
    const int code = InChild([&] {
        try {
            PreferenceStore second(path);
        } catch (const PreferenceStoreInUse& error) {
            return std::string(error.what()).find(path) != std::string::npos ? 0 : 1;
        }
        return 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Names(dir), files);
    EXPECT_EQ(first.Keys(), std::vector<std::string>{"coins"});
    first.Set("coins", "11");

}

// Another program's connection that is only reading (an idle reader in the middle of a read holds its
// lock as long as it likes) or a second store whose lock file was deleted: the store is refused at
// opening, as a second run is, rather than opening and then having every write refused.
TEST(PreferenceFileState, AFileHeldByAnotherConnectionIsRefusedAtOpening) {
    struct HolderCase {
        const char* name;
        std::function<void(const std::string& path)> hold;
    };
    std::unique_ptr<PreferenceStore> first;
    sqlite3* reader = nullptr;
    sqlite3_stmt* reading = nullptr;
    const HolderCase cases[] = {
        {"an idle reader",
         [&](const std::string& path) {
             ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
             ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT 1 FROM prefs", -1, &reading, nullptr), SQLITE_OK);
             ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);  // the read stays open
         }},
        {"a running store whose lock file was deleted",
         [&](const std::string& path) {
             first = std::make_unique<PreferenceStore>(path);
             fs::remove(path + ".lock");
         }},
    };
    for (const HolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        { PreferenceStore(path).Set("coins", "10"); }
        c.hold(path);
        const std::string bytes = ReadFile(path);

        try {
            PreferenceStore store(path);
            ADD_FAILURE() << "the store opened";
        } catch (const PreferenceStoreInUse& error) {
            EXPECT_EQ(error.HeldBy(), PreferenceStoreInUse::Holder::AnotherConnection);
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_TRUE(ReadFile(path) == bytes) << "the file was changed";
        for (const std::string& name : Names(dir)) EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;

        sqlite3_finalize(reading);
        sqlite3_close(reader);
        reading = nullptr;
        reader = nullptr;
        first.reset();
        EXPECT_EQ(PreferenceStore(path).Get("coins"), "10");
    }
}

// A disk that refuses to grow any file (full, or a file size limit): the store cannot even read a WAL
// file, since that needs its shared-memory index. That is no damage: the file stays where it is, as it
// is, and the store says the game cannot save there.
TEST(PreferenceFileState, AFullDiskIsNotTakenForADamagedFile) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    { PreferenceStore(path).Set("coins", "10"); }
    const std::string bytes = ReadFile(path);
    const std::vector<std::string> files = Names(dir);

    const int code = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        try {
            PreferenceStore store(path);
        } catch (const PreferenceStoreReadOnly& error) {
            const std::string text = error.what();
            return text.find("cannot save") != std::string::npos && text.find(path) != std::string::npos ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 3;
        }
        return 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ReadFile(path) == bytes) << "the file was changed";
    // The child may leave the empty companions it could not grow.
    std::vector<std::string> now = Names(dir);
    std::erase_if(now, [&](const std::string& name) {
        return (name == "prefs.db-shm" || name == "prefs.db-wal") && fs::file_size(dir.Path() / name) == 0;
    });
    EXPECT_EQ(now, files);
    EXPECT_EQ(PreferenceStore(path).Get("coins"), "10");
}

TEST(PreferenceFileState, TheLockEndsWithTheStore) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    { PreferenceStore(path).Set("coins", "10"); }
    PreferenceStore again(path);
    EXPECT_EQ(again.Get("coins"), "10");
}

struct ReadOnlyCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
    bool withLockFile;  // a run before left its lock file
};

// A file or folder that cannot be written: the store says the game cannot save there and leaves the file
// as it is (neither moved aside nor changed).
TEST(PreferenceFileState, AReadOnlyFileOrFolderIsNotTakenForADamagedOne) {
    const ReadOnlyCase cases[] = {
        {"read-only file", fs::perms::all, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        {"read-only file, no lock file yet", fs::perms::all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
        {"read-only folder", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         fs::perms::all, false},
        {"read-only folder with a lock file", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         fs::perms::all, true},
    };
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        { PreferenceStore(path).Set("coins", "10"); }
        if (!c.withLockFile) fs::remove(path + ".lock");
        if (c.withLockFile) fs::permissions(path + ".lock", fs::perms::all);
        fs::permissions(path, c.file);
        fs::permissions(dir.Path(), c.folder);
        const std::string bytes = ReadFile(path);
        const std::vector<std::string> files = Names(dir);

        const int code = InChild(
            [&] {
                try {
                    PreferenceStore store(path);
                } catch (const PreferenceStoreReadOnly& error) {
                    const std::string text = error.what();
                    return text.find("cannot save") != std::string::npos && text.find(path) != std::string::npos ? 0 : 1;
                }
                return 2;
            },
            true);
        EXPECT_EQ(code, 0);
        fs::permissions(dir.Path(), fs::perms::all);
        EXPECT_EQ(Names(dir), files);
        EXPECT_TRUE(ReadFile(path) == bytes) << "the file was changed";
    }
}

// A sound SQLite file whose "prefs" table has other columns is not ours: it is moved aside exactly as it
// was (its journal mode not switched first) and a fresh store starts.
TEST(PreferenceFileState, AForeignDatabaseIsMovedAsideAsItWasFound) {
    for (const char* schema : {"CREATE TABLE prefs(name TEXT, data TEXT)", "CREATE TABLE prefs(key TEXT, value TEXT)"}) {
        SCOPED_TRACE(schema);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (std::string(schema) + "; INSERT INTO prefs VALUES('a', 'b')").c_str(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        const std::string bytes = ReadFile(path);

        LogCapture log;
        PreferenceStore store(path);
        store.Set("coins", "1");
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadFile(aside[0]) == bytes) << "the file moved aside differs from the one found";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

}  // namespace
}  // namespace Engine
