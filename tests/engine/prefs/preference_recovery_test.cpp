// What happens to the preference file when things go wrong: a damaged file, a process killed while writing.
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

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

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed makes the same damage on every run, so a failure can be repeated; different seeds
// give different files.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first, since otherwise the subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Database files moved aside (not their -wal/-shm companions).
std::vector<fs::path> AsideFiles(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !EndsWith(name, "-wal") && !EndsWith(name, "-shm")) {
            found.push_back(entry.path());
        }
    }
    // A directory iterator promises no order, so the paths are sorted to give a stable result.
    std::sort(found.begin(), found.end());
    return found;
}

// quick_check on a connection of our own, before the store touches the file.
std::string QuickCheck(const std::string& path) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error here instead of becoming a new, empty and
    // therefore sound database.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    std::string result = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the statement is finalized.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Writes about 300 kB of values, then cuts the file in half: the header at the front stays intact
// while later pages are gone. Returns the bytes after the cut, which are what the moved file must
// hold.
std::string MakeTruncatedDatabase(const std::string& path) {
    {
        PreferenceStore store(path);
        for (int i = 0; i < 300; ++i) store.Set("key." + std::to_string(i), std::string(1000, static_cast<char>('a' + i % 26)));
    }  // closing checkpoints the log into the main file
    const auto size = fs::file_size(path);
    fs::resize_file(path, size / 2);
    return ReadFile(path);
}

// One kind of damage: `make` writes the damaged file at the path and returns its exact content for
// the later comparison.
struct DamagedFile {
    const char* name;
    std::string (*make)(const std::string& path);
};

const DamagedFile kDamagedFiles[] = {
    {"random bytes",
     [](const std::string& path) {
         const std::string bytes = RandomBytes(8192, 1);
         WriteFile(path, bytes);
         return bytes;
     }},
    {"database header then garbage",
     [](const std::string& path) {
         // The length 16 takes in the 15 visible characters and the terminating zero byte, which
         // together form SQLite's file signature. With 8176 random bytes after it the file is 8192
         // bytes long.
         const std::string bytes = std::string("SQLite format 3", 16) + RandomBytes(8192 - 16, 2);
         WriteFile(path, bytes);
         return bytes;
     }},
    {"truncated database", MakeTruncatedDatabase},
};

TEST(PreferenceRecovery, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    for (const DamagedFile& damaged : kDamagedFiles) {
        SCOPED_TRACE(damaged.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        const std::string bytes = damaged.make(path);
        {
            LogCapture log;
            PreferenceStore store(path);
            const auto aside = AsideFiles(dir);
            ASSERT_EQ(aside.size(), 1u);
            // Searching backwards from position 0 can only match at the start, so this tests that
            // the new name is the old path plus a suffix.
            EXPECT_EQ(aside[0].string().rfind(path + ".corrupt-", 0), 0u) << aside[0];
            EXPECT_EQ(ReadFile(aside[0]), bytes);
            EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
            EXPECT_TRUE(log.Contains(path));
            EXPECT_TRUE(log.Contains(aside[0].string()));

            EXPECT_TRUE(store.Keys().empty());
            store.Set("after", "works");
        }
        // The first store is closed by now. Opening the replacement must find it sound: no new
        // warning, and still just the one file moved aside.
        LogCapture log;
        PreferenceStore store(path);
        EXPECT_EQ(store.Get("after"), "works");
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        EXPECT_EQ(AsideFiles(dir).size(), 1u);
    }
}

TEST(PreferenceRecovery, MovesTheWriteAheadLogWithTheFile) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    WriteFile(path, RandomBytes(4096, 3));
    // The log belongs to the database beside it, so it has to follow that file under the matching
    // name rather than stay next to the fresh one.
    WriteFile(path + "-wal", "log");
    PreferenceStore store(path);
    const auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "log");
}

TEST(PreferenceRecovery, SecondDamageInTheSameSecondGetsItsOwnName) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // The store is destroyed at the end of each round, which frees the path for the next damaged
    // file. Both rounds normally fall within one second, so a name built from the time alone would
    // collide.
    for (unsigned seed : {4u, 5u}) {
        WriteFile(path, RandomBytes(4096, seed));
        PreferenceStore store(path);
    }
    EXPECT_EQ(AsideFiles(dir).size(), 2u);
}

TEST(PreferenceRecovery, EmptyFileIsAnEmptyStore) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // SQLite treats a file of zero length as a database without tables, so this is not damage and
    // nothing may be moved aside or logged.
    WriteFile(path, "");
    LogCapture log;
    PreferenceStore store(path);
    store.Set("k", "v");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_TRUE(AsideFiles(dir).empty());
}

TEST(PreferenceRecovery, FileHeldByAnotherProcessIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    { PreferenceStore(path).Set("k", "v"); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // Setting the locking mode takes no lock by itself; the BEGIN EXCLUSIVE does. The holder is a
    // raw connection within this same process.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(PreferenceStore{path}, PreferenceStoreInUse);
    // In exclusive locking mode the commit does not give up the file lock; closing the connection
    // does, and the reopening below depends on that.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_EQ(PreferenceStore(path).Get("k"), "v");
}

// Runs `write(store, i)` for i = 0, 1, ... in a child process, which reports each finished i through a
// pipe; the child is killed with SIGKILL once `kill_after` reports have arrived. Returns every reported i.
template <class Write>
std::set<std::uint32_t> WriteUntilKilled(const std::string& path, std::uint32_t kill_after, Write write) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        try {
            PreferenceStore store(path);
            for (std::uint32_t i = 0; i < 10'000'000; ++i) {
                write(store, i);
                // The report is sent only after `write` has returned, so a number in the pipe
                // stands for a write the store had already accepted.
                if (::write(fds[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        } catch (...) {
            // _exit leaves without running the exit handlers or flushing the buffers the child
            // inherited from the test process.
            _exit(3);
        }
        _exit(0);
    }
    // The parent has to close its copy of the writing end, or the read loop below would never see
    // the end of the pipe once the child is dead.
    close(fds[1]);
    std::set<std::uint32_t> reported;
    std::uint32_t i = 0;
    bool killed = false;
    // Reading goes on after the kill until the pipe is empty, so reports sent before the child
    // died are counted too and the set may exceed `kill_after`.
    while (read(fds[0], &i, sizeof i) == sizeof i) {
        reported.insert(i);
        if (!killed && reported.size() >= kill_after) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that stopped by itself, with exit code 0, 2 or 3, fails here: the test is only
    // meaningful if the kill ended it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    return reported;
}

// The value is derived from the number, so it can be checked without being remembered: 7 gives
// "value 7" followed by 150 dots.
std::string ValueFor(std::uint32_t i) { return "value " + std::to_string(i) + std::string(150, '.'); }

TEST(PreferenceRecovery, EveryReportedWriteSurvivesAKilledProcess) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    const auto reported = WriteUntilKilled(path, 2000, [](PreferenceStore& store, std::uint32_t i) {
        // The numbered key is written before "last", and both before the report, which is what the
        // comparison at the end of the test relies on.
        store.Set("key." + std::to_string(i), ValueFor(i));
        store.Set("last", std::to_string(i));
    });
    ASSERT_GE(reported.size(), 2000u);

    EXPECT_EQ(QuickCheck(path), "ok");
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_TRUE(AsideFiles(dir).empty());
    for (std::uint32_t i : reported) {
        ASSERT_EQ(store.Get("key." + std::to_string(i)), ValueFor(i)) << i;
    }
    const auto last = store.Get("last");
    ASSERT_TRUE(last.has_value());
    // "last" may be ahead of the reports, as the child can die between storing and reporting: with
    // 2003 as the highest report, it may hold 2003 or 2004.
    EXPECT_GE(std::stoul(*last), *reported.rbegin());
}

TEST(PreferenceRecovery, BatchesAreAllOrNothingAcrossAKilledProcess) {
    constexpr int kBatch = 20;
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    const auto reported = WriteUntilKilled(path, 300, [](PreferenceStore& store, std::uint32_t b) {
        std::vector<std::pair<std::string, std::string>> entries;
        // Batch 5 holds the keys "5.0" to "5.19", all with the same value.
        for (int k = 0; k < kBatch; ++k) entries.emplace_back(std::to_string(b) + "." + std::to_string(k), ValueFor(b));
        store.SetMany(entries);
    });
    ASSERT_GE(reported.size(), 300u);

    EXPECT_EQ(QuickCheck(path), "ok");
    PreferenceStore store(path);
    const std::uint32_t last = *reported.rbegin();
    // Goes one past the highest report, because that batch may have been under way, or stored but
    // not yet reported, when the child was killed.
    for (std::uint32_t b = 0; b <= last + 1; ++b) {
        int present = 0;
        for (int k = 0; k < kBatch; ++k) present += store.Has(std::to_string(b) + "." + std::to_string(k)) ? 1 : 0;
        if (reported.count(b) != 0) {
            ASSERT_EQ(present, kBatch) << "batch " << b;
        } else {
            // For an unreported batch both outcomes are right, none or all 20 entries; anything
            // between means that a batch was split.
            ASSERT_TRUE(present == 0 || present == kBatch) << "batch " << b << " has " << present;
        }
    }
}

}  // namespace
}  // namespace Engine
