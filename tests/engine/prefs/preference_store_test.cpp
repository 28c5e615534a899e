/*
 * Exercises the store's reading, writing, batching and moving aside of values, both in memory and
 * on disk. Where the file matters, a raw SQLite connection prepares or inspects it before the
 * store opens or after it has closed, so an answer from the store's cache cannot hide what is
 * really on disk. While a store is open, a raw write is expected to fail. Refused writes are
 * provoked with triggers stored in the database, and both the cache and the key list are then
 * compared with the state before the failure.
 */
#include "engine/prefs/preference_store.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::TempDir;

// Runs SQL on a second connection to the same file, behind the store's back.
void RawExec(const std::string& path, const std::string& sql) {
    // The assertion on opening returns from this helper only; the calling test carries on with the
    // failure recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    // The message is allocated by SQLite and must be released with its own function, which accepts
    // null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Answers the first column of the first row as text, so a count arrives as "0". A statement that
// fails to prepare or yields no row gives an empty string.
std::string RawQuery(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(PreferenceStore, ValuesSurviveReopeningTheFile) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // Values that a text column or a careless copy could spoil: empty, broken JSON, bytes that are
    // not UTF-8 and a full mebibyte. The one with a zero byte states its length of 10, or the
    // string would end after "nul".
    const std::string values[] = {
        "",
        "plain",
        "{not json",
        "[1, 2,",
        "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae",
        std::string("nul\0inside", 10),
        "\xff\xfe not utf-8",
        std::string(1 << 20, 'x'),
    };
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.Path(), path);
        for (std::size_t i = 0; i < std::size(values); ++i) store.Set("value." + std::to_string(i), values[i]);
        store.Set("", "empty key");
        // A key that is itself SQL must be kept as plain data; if it were run, the table would be
        // gone and the reads below would fail.
        store.Set("'); DROP TABLE prefs; --", "quoted");
    }
    PreferenceStore store(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.Get("value." + std::to_string(i)), values[i]);
    }
    EXPECT_EQ(store.Get(""), "empty key");
    EXPECT_EQ(store.Get("'); DROP TABLE prefs; --"), "quoted");
    EXPECT_EQ(store.Get("missing"), std::nullopt);
}

TEST(PreferenceStore, EmptyStringViewIsStoredAsEmptyText) {
    PreferenceStore store(":memory:");
    // A default string_view has a null data pointer, and SQLite stores a null text pointer as
    // NULL, which the NOT NULL column refuses. It has to arrive as an empty string instead.
    store.Set("k", std::string_view{});
    EXPECT_EQ(store.Get("k"), "");
    EXPECT_TRUE(store.Has("k"));
}

TEST(PreferenceStore, UsesTheAgreedFileLayout) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    { PreferenceStore(path).Set("k", "v"); }
    // WAL mode is recorded in the file itself, so a new connection sees the mode the store chose.
    EXPECT_EQ(RawQuery(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RawQuery(path, "SELECT value FROM prefs WHERE key = 'k'"), "v");
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the table's
    // definition fails this comparison.
    EXPECT_EQ(RawQuery(path, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

TEST(PreferenceStore, UpsertOverwritesAndRemoveForgets) {
    PreferenceStore store(":memory:");
    EXPECT_FALSE(store.Has("a"));
    store.Set("a", "1");
    store.Set("a", "2");
    EXPECT_EQ(store.Get("a"), "2");
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"a"});
    store.Remove("a");
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
    EXPECT_TRUE(store.Keys().empty());
    // Removing a key that does not exist is no error.
    store.Remove("never there");
}

TEST(PreferenceStore, KeysAreSorted) {
    PreferenceStore store(":memory:");
    for (const char* key : {"b", "a.2", "c", "a.10", "a"}) store.Set(key, "x");
    // The order is by characters, not by number: "a.10" comes before "a.2" because '1' sorts
    // before '2'.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "a.10", "a.2", "b", "c"}));
}

// Runs SQL on a second connection and answers SQLite's result code.
int TryRawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return -1;
    // Limits the wait for a lock to 50 milliseconds, as the test expects a refusal while a store
    // holds the file.
    sqlite3_busy_timeout(db, 50);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

TEST(PreferenceStore, ReadsAfterTheFirstComeFromMemory) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    { PreferenceStore(path).Set("written", "ours"); }
    // Adds rows before the store opens, so it has to find keys that it never wrote itself.
    RawExec(path, "INSERT INTO prefs VALUES('seen', 'first'), ('absent', 'later')");
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.Get("seen"), "first");  // first read goes to the file
        EXPECT_EQ(store.Get("written"), "ours");
        // While the store is open nothing else writes to the file, so the cache cannot go stale.
        store.Set("written", "again");
        EXPECT_NE(TryRawExec(path, "UPDATE prefs SET value = 'changed' WHERE key IN ('seen', 'written')"), SQLITE_OK);
        EXPECT_EQ(store.Get("seen"), "first");
        EXPECT_EQ(store.Get("written"), "again");
        // Writes and removals keep the cache in step with the file.
        store.Set("seen", "second");
        EXPECT_EQ(store.Get("seen"), "second");
        // This key is in the file but was never read through this store, so the removal must reach
        // the database even though the cache knows nothing of it.
        store.Remove("absent");
        EXPECT_FALSE(store.Has("absent"));
    }
    EXPECT_EQ(RawQuery(path, "SELECT value FROM prefs WHERE key = 'seen'"), "second");
    EXPECT_EQ(RawQuery(path, "SELECT value FROM prefs WHERE key = 'written'"), "again");
    EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM prefs WHERE key = 'absent'"), "0");
}

TEST(PreferenceStore, AbsenceIsCachedToo) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        // The second question can be answered from the remembered absence. Set must replace that
        // memory, or the Get after it would still find nothing; Remove must bring the absence
        // back.
        PreferenceStore store(path);
        EXPECT_FALSE(store.Has("k"));
        EXPECT_FALSE(store.Has("k"));
        store.Set("k", "mine");
        EXPECT_EQ(store.Get("k"), "mine");
        store.Remove("k");
        EXPECT_FALSE(store.Has("k"));
    }
    EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM prefs"), "0");
}

TEST(PreferenceStore, SetManyWritesEverythingTogether) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        PreferenceStore store(path);
        store.Set("a", "old");
        // A key that occurs twice in a batch ends with its last value, so "a" goes from "old" to
        // "3". The empty batch after it changes nothing and does not throw.
        store.SetMany({{"a", "1"}, {"b", "2"}, {"a", "3"}});
        store.SetMany({});
        EXPECT_EQ(store.Get("a"), "3");
        EXPECT_EQ(store.Get("b"), "2");
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.Get("a"), "3");
    EXPECT_EQ(store.Get("b"), "2");
}

// A trigger added through another connection makes chosen writes fail inside SQLite.
void RefuseWritesOf(const std::string& path, const std::string& key) {
    // Each trigger compares the whole key, so other keys are written normally. The key is pasted
    // into the SQL and must not contain a quote. Call this while no store is open on the file,
    // since an open store keeps other connections from writing.
    RawExec(path, "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs WHEN NEW.key = '" + key +
                      "' BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
                      "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs WHEN NEW.key = '" + key +
                      "' BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
                      "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs WHEN OLD.key = '" + key +
                      "' BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");
}

// Only a runtime_error carrying the trigger's own text passes, which shows that SQLite's message
// reaches the caller; an exception of an unrelated type escapes and fails the test.
void ExpectRefused(const std::function<void()>& write) {
    try {
        write();
        ADD_FAILURE() << "the write did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("refused by test"), std::string::npos) << error.what();
    }
}

TEST(PreferenceStore, FailedWritesThrowSqliteMessageAndLeaveTheCacheTrue) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        PreferenceStore setup(path);
        setup.Set("bad", "stored");
        setup.Set("good", "stored");
    }
    RefuseWritesOf(path, "bad");
    PreferenceStore store(path);

    ExpectRefused([&] { store.Set("bad", "new"); });
    // The cache must not take up the new value before the database has accepted it.
    EXPECT_EQ(store.Get("bad"), "stored");
    ExpectRefused([&] { store.Remove("bad"); });
    EXPECT_EQ(store.Get("bad"), "stored");

    // A batch with one refused entry stores none of them, and the store stays usable.
    ExpectRefused([&] { store.SetMany({{"good", "new"}, {"fresh", "new"}, {"bad", "new"}}); });
    // "bad" stands last in the batch, so the two entries before it had been accepted and must be
    // undone, in the cache as well as in the file.
    EXPECT_EQ(store.Get("good"), "stored");
    EXPECT_FALSE(store.Has("fresh"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"bad", "good"}));  // Keys() asks the database
    store.SetMany({{"good", "later"}, {"fresh", "later"}});
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"bad", "fresh", "good"}));

    // The triggers let "bad.corrupt" be written and refuse only the change to "bad" itself. The
    // copy must therefore vanish again, or the value would exist under both keys.
    ExpectRefused([&] { store.MoveAside("bad"); });
    EXPECT_EQ(store.Get("bad"), "stored");
    EXPECT_FALSE(store.Has("bad.corrupt"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"bad", "fresh", "good"}));
}

TEST(PreferenceStore, MoveAsideKeepsTheValueUnderAFreeKey) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        PreferenceStore store(path);
        // An empty answer means there was nothing to move.
        EXPECT_EQ(store.MoveAside("missing"), "");
        store.Set("save", "{broken");
        EXPECT_EQ(store.MoveAside("save"), "save.corrupt");
        EXPECT_FALSE(store.Has("save"));
        store.Set("save", "{broken again");
        // The first free name is taken: the plain suffix first, then numbers counting from 2, so
        // earlier copies are never overwritten.
        EXPECT_EQ(store.MoveAside("save"), "save.corrupt.2");
        store.Set("save", "{third");
        EXPECT_EQ(store.MoveAside("save"), "save.corrupt.3");
    }
    // Reopening reads from the file, which shows that all three copies and the removal of "save"
    // were stored.
    PreferenceStore store(path);
    EXPECT_FALSE(store.Has("save"));
    EXPECT_EQ(store.Get("save.corrupt"), "{broken");
    EXPECT_EQ(store.Get("save.corrupt.2"), "{broken again");
    EXPECT_EQ(store.Get("save.corrupt.3"), "{third");
}

}  // namespace
}  // namespace Engine
