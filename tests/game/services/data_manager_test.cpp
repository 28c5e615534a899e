// Stored forms through the data service, over a private SQLite store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/log/log.h"
#include "game/services/booster_data.h"
#include "game/services/default_data_manager.h"
#include "game/services/skin.h"
#include "game/services/skin_data.h"
#include "game/services/store_data.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::Ready;

// The store lives in memory and belongs to the fixture, so each test begins with an empty database
// and leaves no file behind.
class DataManagerTest : public ::testing::Test {
protected:
    DefaultDataManager data{":memory:"};
};

TEST_F(DataManagerTest, InitializeAnswersTrueEveryTime) {
    EXPECT_TRUE(Ready(data.Initialize()));
    EXPECT_TRUE(Ready(data.Initialize()));
}

// Texts are compared as raw store content because players' saved data depends on the exact form. A
// string is always quoted, even if it looks like JSON, so it cannot come back as an object. An
// enum is saved as its number, which ties stored data to the order of the members, and 1.0 keeps
// its fraction to remain a floating value.
TEST_F(DataManagerTest, StoresEachKindInItsJsonForm) {
    data.Set("last_free_chest_time", 42);
    data.Set("int64", std::int64_t{4102444800});
    data.Set("text", std::string("say \"hi\"\n\\"));
    data.Set("json_as_text", std::string(R"({"a":1})"));
    data.Set("skin", Skin::Frog);
    data.Set("whole", 1.0);
    data.Set("fraction", 0.1);
    data.Set("flag", true);
    data.Set("list", std::vector<int>{3, 1, 2});

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"last_free_chest_time", "42"},
        {"int64", "4102444800"},
        {"text", R"("say \"hi\"\n\\")"},
        {"json_as_text", R"("{\"a\":1}")"},
        {"skin", "2"},
        {"whole", "1.0"},
        {"fraction", "0.1"},
        {"flag", "true"},
        {"list", "[3,1,2]"},
    };
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(data.Store().Get(key).value_or("<none>"), text) << key;
    }
    EXPECT_EQ(data.Get("text", std::string()), "say \"hi\"\n\\");
    EXPECT_EQ(data.Get("json_as_text", std::string()), R"({"a":1})");
    EXPECT_EQ(data.Get("skin", Skin::Rabbit), Skin::Frog);
    EXPECT_EQ(data.Get("int64", std::int64_t{0}), 4102444800);
    EXPECT_EQ(data.Get("list", std::vector<int>{}), (std::vector<int>{3, 1, 2}));
}

TEST_F(DataManagerTest, MissingOrEmptyTextAnswersTheDefault) {
    EXPECT_EQ(data.Get("never", 7), 7);
    // Empty text counts as nothing stored. A stored 0 is a real value and must win over the
    // default, so the two cannot share one test for emptiness.
    data.Store().Set("empty", "");
    EXPECT_EQ(data.Get("empty", 7), 7);
    data.Set("zero", 0);
    EXPECT_EQ(data.Get("zero", 7), 0);
}

TEST_F(DataManagerTest, UnreadableTextIsLoggedKeptAsideAndReadAsTheDefault) {
    // Not JSON, and JSON of the wrong kind for an int.
    for (const std::string stored : {"{not json", "\"12\"", "1.5", "true", "4294967296"}) {
        // 4294967296 is 2 to the power of 32: cutting it down to 32 bits would quietly give 0, so
        // the range has to be checked before the conversion.
        SCOPED_TRACE(stored);
        DefaultDataManager fresh(":memory:");
        fresh.Store().Set("value", stored);
        Engine::LogCapture log;
        EXPECT_EQ(fresh.Get("value", 5), 5);
        // The text is moved, not copied: the key is gone afterwards, and the next read gets the
        // default without another complaint.
        EXPECT_FALSE(fresh.Store().Has("value"));
        EXPECT_EQ(fresh.Store().Get("value.corrupt").value_or(""), stored);
        EXPECT_TRUE(log.Contains("\"value\" cannot be read")) << "no warning";
    }
}

TEST_F(DataManagerTest, RecordOfTheWrongKindIsKeptAside) {
    // Valid JSON, but a list where the record must be an object, so no field can be saved and the
    // whole text is set aside.
    data.Store().Set(StoreData::Key, "[1,2]");
    StoreData read = data.Get(StoreData::Key, StoreData{});
    EXPECT_TRUE(read.balances.empty());
    EXPECT_EQ(data.Store().Get("store_manager.corrupt").value_or(""), "[1,2]");
}

TEST_F(DataManagerTest, BadFieldKeepsItsDefaultAndTheRestOfTheRecord) {
    // Two of the four balances are dropped: "lots" is not a number and 9999999999 does not fit an
    // int. The others keep their values and their order.
    data.Store().Set(StoreData::Key, R"({"balances":{"coin":1200,"gem":"lots","remove_ads":1,"big":9999999999}})");
    Engine::LogCapture log;
    const StoreData read = data.Get(StoreData::Key, StoreData{});
    const std::vector<std::pair<std::string, int>> expected = {{"coin", 1200}, {"remove_ads", 1}};
    EXPECT_EQ(read.balances, expected);
    EXPECT_TRUE(log.Contains("unreadable balances"));
    // The text is not moved aside: the readable balances are still there after a restart.
    EXPECT_TRUE(data.Store().Has(StoreData::Key));
}

// What could not be read is not lost with the first save: the whole original text is copied aside.
TEST_F(DataManagerTest, ARecordReadInPartKeepsACopyOfItsTextBeforeItIsOverwritten) {
    const std::string original = R"({"balances":{"coin":1200,"gem":"lots"}})";
    data.Store().Set(StoreData::Key, original);
    // The usual name for the copy is already taken, so the new copy must go to the next free one,
    // ".corrupt.2", and leave the older text alone.
    data.Store().Set("store_manager.corrupt", "an older one");
    Engine::LogCapture log;
    StoreData read = data.Get(StoreData::Key, StoreData{});
    EXPECT_EQ(data.Store().Get("store_manager.corrupt.2"), original);
    EXPECT_EQ(data.Store().Get("store_manager.corrupt"), "an older one");
    read.balances.emplace_back("coin_pack_0", 1);
    // This save no longer contains the unreadable "gem", so a copy made only now would be too
    // late; it is taken during the read.
    data.Set(StoreData::Key, read);
    EXPECT_EQ(data.Store().Get("store_manager.corrupt.2"), original);

    // A record read whole makes no copy.
    data.Store().Set("skin_data", R"({"currentSkin":2,"ownedSkins":[0,2]})");
    // Comparing the full list of keys before and after the read catches a copy under whatever
    // name.
    const std::vector<std::string> keys = data.Store().Keys();
    data.Get("skin_data", SkinData{});
    EXPECT_EQ(data.Store().Keys(), keys);
}

// A write the store refuses (here a trigger switched on through the store itself) stays pending, answers
// reads, and lands with the next write once the store takes writes again.
TEST(DataManagerRetry, ARefusedWriteIsTriedAgainAtTheNextSave) {
    // A file is needed here because the trigger is installed over a second connection, and a
    // private in-memory database could not be shared with it.
    Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    { DefaultDataManager(path).SetText("coins", "1"); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The trigger sits on the table made by the short-lived manager above, and it fires only on an
    // update, so "coins" must already have a row. Its condition looks up the "refuse" row, which
    // lets the test turn it on and off with ordinary writes.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'coins' AND "
                           "(SELECT value FROM prefs WHERE key = 'refuse') = 'yes' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by test'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    DefaultDataManager data(path);
    data.Store().Set("refuse", "yes");
    {
        Engine::LogCapture log;
        data.SetText("coins", "2");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        // The trigger does not concern "stars", but this write goes in one batch with the waiting
        // "coins", so both stay pending.
        data.SetText("stars", "3");  // tried together, refused together
    }
    EXPECT_EQ(data.PendingWrites(), 2u);
    // Reads look at the pending writes first: the manager answers the new 2 while the store still
    // holds 1.
    EXPECT_EQ(data.GetText("coins"), "2");
    EXPECT_EQ(data.Store().Get("coins"), "1");

    data.Store().Set("refuse", "no");
    // Nothing retries on its own when the store recovers; this unrelated write carries the two
    // waiting ones with it.
    data.SetText("level", "4");
    EXPECT_EQ(data.PendingWrites(), 0u);
    EXPECT_EQ(data.Store().Get("coins"), "2");
    EXPECT_EQ(data.Store().Get("stars"), "3");
    EXPECT_EQ(data.Store().Get("level"), "4");
}

// Writes inside a transaction are held until the outermost one ends, and then land in one batch.
TEST_F(DataManagerTest, TransactionsHoldTheirWritesUntilTheOutermostEnds) {
    {
        // The object's lifetime is the transaction, so the braces decide when writes land. Leaving
        // the inner block must write nothing, because the outer one is still open.
        Ovra::DataTransaction outer(data);
        data.SetText("a", "1");
        {
            Ovra::DataTransaction inner(data);
            data.SetText("b", "2");
            data.SetText("a", "3");
        }
        EXPECT_FALSE(data.Store().Has("a"));
        EXPECT_EQ(data.GetText("a"), "3");
        // Three calls but two pending writes: the second value for "a" replaces the first.
        EXPECT_EQ(data.PendingWrites(), 2u);
    }
    EXPECT_EQ(data.PendingWrites(), 0u);
    EXPECT_EQ(data.Store().Get("a"), "3");
    EXPECT_EQ(data.Store().Get("b"), "2");
}

TEST_F(DataManagerTest, BoosterRecordIsKeyedByMemberNames) {
    BoosterManagerData record;
    // CoinBonus is never set here, yet it is written at level 0 and is present after reading, so
    // at() can be used for it.
    record.boosters[Booster::ShieldTime].level = 2;
    record.boosters[Booster::CoinAddicted].level = 1;
    data.Set(BoosterManagerData::Key, record);
    EXPECT_EQ(data.Store().Get("booster_data").value_or(""),
              R"({"boosters":{"ShieldTime":{"level":2},"CoinBonus":{"level":0},"CoinAddicted":{"level":1}}})");
    const BoosterManagerData read = data.Get(BoosterManagerData::Key, BoosterManagerData{});
    EXPECT_EQ(read.boosters.at(Booster::ShieldTime).level, 2);
    EXPECT_EQ(read.boosters.at(Booster::CoinBonus).level, 0);
    EXPECT_EQ(read.boosters.at(Booster::CoinAddicted).level, 1);
}

TEST_F(DataManagerTest, ValueJsonCannotHoldIsRefusedAndNothingWritten) {
    data.Set("number", 1.0);
    // NaN and infinity have no form in JSON. The exception comes before the store is touched, so
    // the earlier 1.0 remains.
    EXPECT_THROW(data.Set("number", std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(data.Set("number", std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_EQ(data.Store().Get("number").value_or(""), "1.0");
}

}  // namespace
}  // namespace Ruskel
