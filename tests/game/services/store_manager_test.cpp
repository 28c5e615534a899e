/*
 * Exercises the store service: balances, purchases with nested costs and gains, the stored record
 * and the events sent to observers. The fixture keeps one in-memory data service, `Start` creates
 * a store over it, and a test that needs an existing record puts its text there before calling
 * `Start`. `Record` subscribes late on purpose, so events from preparing a balance stay out of the
 * expected list. Two further data services are defined next to the tests that use them: one whose
 * start can be delayed, and one that refuses a chosen write inside a transaction.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/observer_handle.h"
#include "game/services/default_store_manager.h"
#include "game/services/store_item.h"
#include "game/services/store_item_id.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Testing::FakeDataManager;
using Testing::Ready;

std::shared_ptr<StoreItem> Item(std::string id) { return std::make_shared<StoreItem>(std::move(id)); }

class StoreTest : public ::testing::Test {
protected:
    // Reads the record as it starts, so stored text must be in `data` before this call. Calling it
    // again replaces the store with a new one.
    void Start() {
        store = std::make_shared<DefaultStoreManager>(data);
        ASSERT_TRUE(Ready(store->Initialize()));
    }
    // Needs `Start` first. The ASSERT macros return from this helper only, so after a failure here
    // the calling test still goes on.
    void RegisterStartUpItems() {
        const std::vector<std::pair<std::string_view, int>> coinItems = {
            {StoreItemId::FreeCoin, 200},   {StoreItemId::CoinPack0, 1000},  {StoreItemId::CoinPack1, 3300},
            {StoreItemId::CoinPack2, 6900}, {StoreItemId::CoinPack3, 12000}, {StoreItemId::CoinPack4, 25000}};
        for (const auto& [id, coins] : coinItems) {
            auto item = Item(std::string(id));
            item->AddGain(std::string(StoreItemId::Coin), coins);
            ASSERT_TRUE(store->RegisterItem(item));
        }
        auto removeAds = Item(std::string(StoreItemId::RemoveAdsPack));
        removeAds->AddGain(std::string(StoreItemId::RemoveAds), 1);
        ASSERT_TRUE(store->RegisterItem(removeAds));
    }
    // Every event as one line, in order.
    void Record() {
        // Only events raised after this call are recorded. The callbacks hold `this`, so they must
        // not outlive the fixture.
        handle.Bind<StoreObserver>(*store).AddObserver(StoreObserver{
            .OnItemBalanceChanged =
                [this](const std::string& id, int balance, int amount) {
                    events.push_back("changed " + id + " " + std::to_string(balance) + " " + std::to_string(amount));
                },
            .OnItemPurchaseStarted = [this](const std::string& id) { events.push_back("started " + id); },
            .OnItemPurchaseSucceeded = [this](const std::string& id) { events.push_back("succeeded " + id); },
            .OnItemPurchaseFailed = [this](const std::string& id) { events.push_back("failed " + id); },
        });
    }

    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    std::shared_ptr<DefaultStoreManager> store;
    std::vector<std::string> events;
    // Declared last and therefore destroyed first, before the `events` and `store` that the
    // callbacks use.
    Ovra::ObserverHandle handle;
};

// One operation and the exact record it must leave. Balances carry over from step to step, so the
// order of the steps matters.
struct GoldenStep {
    std::string what;
    std::function<void(IStoreManager&)> operation;
    std::string stored;  // the text under "store_manager" right after the operation
};

TEST_F(StoreTest, StoredTextAfterEachOperation) {
    Start();
    RegisterStartUpItems();
    EXPECT_EQ(data->Text("store_manager"), "") << "a new player has no record until the first change";
    // Coins go 1, 1, 201 and -49. The first INT_MAX then gives 2147483598, which still fits, and
    // only the second one hits the upper limit. Shields work the same way downwards: 2 plus
    // INT_MIN is -2147483646, and the second addition stops at the lowest int.
    const std::vector<GoldenStep> steps = {
        {"earn a coin", [](IStoreManager& s) { s.AddBalance("coin", 1); }, R"({"balances":{"coin":1}})"},
        {"zero still saves", [](IStoreManager& s) { s.AddBalance("coin", 0); }, R"({"balances":{"coin":1}})"},
        {"free coins", [](IStoreManager& s) { s.Purchase("free_coin"); }, R"({"balances":{"coin":201}})"},
        {"remove ads", [](IStoreManager& s) { s.Purchase("remove_ads_pack"); },
         R"({"balances":{"coin":201,"remove_ads":1}})"},
        {"spend", [](IStoreManager& s) { s.AddBalance("coin", -250); },
         R"({"balances":{"coin":-49,"remove_ads":1}})"},
        {"reward id", [](IStoreManager& s) { s.AddBalance("shield", 2); },
         R"({"balances":{"coin":-49,"remove_ads":1,"shield":2}})"},
        {"saturate up", [](IStoreManager& s) { s.AddBalance("coin", INT_MAX); s.AddBalance("coin", INT_MAX); },
         R"({"balances":{"coin":2147483647,"remove_ads":1,"shield":2}})"},
        {"saturate down",
         [](IStoreManager& s) {
             s.AddBalance("shield", INT_MIN);
             s.AddBalance("shield", INT_MIN);
         },
         R"({"balances":{"coin":2147483647,"remove_ads":1,"shield":-2147483648}})"},
    };
    for (const GoldenStep& step : steps) {
        const std::size_t writesBefore = data->writes.size();
        step.operation(*store);
        EXPECT_EQ(data->Text("store_manager"), step.stored) << step.what;
        // The number of writes is checked too, because adding zero leaves the text unchanged and
        // the text alone could not show that a save took place.
        EXPECT_GT(data->writes.size(), writesBefore) << step.what << " was not written";
    }
}

// Costs that overflow 64 bits through nested items saturate. A player with 5 coins can never afford a
// cost saturated upwards, and a cost saturated downwards (a huge refund) leaves the balance at the top,
// never at the lowest balance.
TEST_F(StoreTest, OverflowingCostsSaturateTheRightWay) {
    // Two factors near 2^31 still fit into 64 bits, at about 2^62; the third takes the product to
    // about 2^93, so saturation has to happen inside the multiplication and not just when the
    // balance changes.
    struct Case {
        std::string what;
        int coinCost;  // per unit of the innermost item; each of three nesting levels multiplies by INT_MAX
        bool bought;
        int coinsAfter;
    };
    // A negative cost is a refund. Saturated downwards it is still a gain for the player, so the
    // purchase goes through and the 5 coins rise to INT_MAX.
    const std::vector<Case> cases = {
        {"costs overflow upwards", INT_MAX, false, 5},
        {"costs overflow downwards", INT_MIN, true, INT_MAX},
    };
    for (const Case& c : cases) {
        // New data for each case, or the second would start with the coins left by the first.
        data = std::make_shared<FakeDataManager>();
        Start();
        store->AddBalance("coin", 5);
        auto unit = Item("unit");
        unit->AddCost("coin", c.coinCost);
        auto crate = Item("crate");
        crate->AddCost("unit", INT_MAX);
        auto pallet = Item("pallet");
        pallet->AddCost("crate", INT_MAX);
        auto ship = Item("ship");
        ship->AddCost("pallet", INT_MAX);
        for (const auto& item : {unit, crate, pallet, ship}) ASSERT_TRUE(store->RegisterItem(item)) << c.what;
        EXPECT_EQ(store->Purchase("ship"), c.bought) << c.what;
        EXPECT_EQ(store->GetBalance("coin"), c.coinsAfter) << c.what;
    }
}

TEST_F(StoreTest, LoadsTheStoredBalances) {
    data->texts["store_manager"] = R"({"balances":{"coin":1200,"remove_ads":1}})";
    Start();
    EXPECT_EQ(store->GetBalance("coin"), 1200);
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);
    // An id without a balance reads as 0 and is no error.
    EXPECT_EQ(store->GetBalance("never"), 0);
    store->AddBalance("coin", 5);
    // The save writes the whole record, so `remove_ads` must still be there although only the
    // coins changed.
    EXPECT_EQ(data->Text("store_manager"), R"({"balances":{"coin":1205,"remove_ads":1}})");
}

TEST_F(StoreTest, OneBadEntryKeepsTheCoins) {
    // `gem` holds an array and `huge` is 2^32, which does not fit an int. Both are dropped on
    // loading while the coins are kept, and the next save no longer contains them.
    data->texts["store_manager"] = R"({"balances":{"gem":[1],"coin":1200,"huge":4294967296}})";
    Start();
    EXPECT_EQ(store->GetBalance("coin"), 1200);
    store->AddBalance("coin", 1);
    EXPECT_EQ(data->Text("store_manager"), R"({"balances":{"coin":1201}})");
}

TEST_F(StoreTest, UnreadableRecordIsKeptAsideAndStartsEmpty) {
    data->texts["store_manager"] = R"({"balances":)";
    // Capturing begins before `Start`, since the message is logged while the record is being
    // loaded.
    Engine::LogCapture log;
    Start();
    EXPECT_EQ(store->GetBalance("coin"), 0);
    // The broken text is kept unchanged under the second key, so the next save cannot overwrite
    // it.
    EXPECT_EQ(data->Text("store_manager.corrupt"), R"({"balances":)");
    EXPECT_TRUE(log.Contains("store_manager"));
}

// An id JSON cannot hold never enters the balances: it would make every later save fail.
TEST_F(StoreTest, ABalanceIdThatCannotBeStoredIsRefusedAndLaterSavesWork) {
    Start();
    store->AddBalance("coin", 5);
    const std::string saved = data->Text("store_manager");
    // The byte 0xff occurs nowhere in valid UTF-8, so JSON cannot hold the id. The call has to
    // throw before it touches the balances, as the next two checks confirm.
    EXPECT_THROW(store->AddBalance("gem\xff", 1), std::invalid_argument);
    EXPECT_EQ(store->GetBalance("gem\xff"), 0);
    EXPECT_EQ(data->Text("store_manager"), saved);
    store->AddBalance("coin", 1);
    EXPECT_EQ(data->Text("store_manager"), R"({"balances":{"coin":6}})");

    Engine::LogCapture log;
    auto bad = std::make_shared<StoreItem>("bad_pack");
    // One good gain does not rescue the item: a single unusable id refuses the whole of it.
    // Registration answers with false where `AddBalance` throws.
    bad->AddGain("coin", 10).AddGain("\xfe", 1);
    EXPECT_FALSE(store->RegisterItem(bad));
    // 0xc3 opens a two-byte UTF-8 sequence that never ends, so here the item's own id is the
    // invalid one.
    EXPECT_FALSE(store->RegisterItem(std::make_shared<StoreItem>("\xc3")));
    EXPECT_EQ(store->GetItem("bad_pack"), nullptr);
    EXPECT_EQ(store->GetBalance("coin"), 6);
}

TEST_F(StoreTest, SpendingBelowZeroReportsTheNewBalanceAndAmount) {
    Start();
    store->AddBalance("coin", 30);
    Record();
    store->AddBalance("coin", -50);
    // `AddBalance` does not stop at zero; 30 - 50 is reported as -20 with the signed amount.
    EXPECT_EQ(events, std::vector<std::string>{"changed coin -20 -50"});
}

TEST_F(StoreTest, SaturatedChangeReportsWhatWasAdded) {
    Start();
    store->AddBalance("coin", INT_MAX - 5);
    Record();
    store->AddBalance("coin", 10);
    store->AddBalance("coin", 1);
    // Just 5 of the 10 coins fit below INT_MAX, so the event says 5. The next coin adds nothing,
    // yet its event is still raised, with amount 0.
    EXPECT_EQ(events, (std::vector<std::string>{"changed coin 2147483647 5", "changed coin 2147483647 0"}));
}

TEST_F(StoreTest, FreeCoinPurchaseRaisesStartedChangedSucceeded) {
    Start();
    RegisterStartUpItems();
    store->AddBalance("coin", 7);
    Record();
    EXPECT_TRUE(store->CanPurchase("free_coin"));
    EXPECT_TRUE(store->Purchase("free_coin"));
    // The change is announced between started and succeeded, with the new balance first (7 + 200 =
    // 207) and then the amount.
    EXPECT_EQ(events, (std::vector<std::string>{"started free_coin", "changed coin 207 200", "succeeded free_coin"}));
}

TEST_F(StoreTest, UnregisteredIdFails) {
    Start();
    Record();
    EXPECT_FALSE(store->CanPurchase("nothing"));
    EXPECT_FALSE(store->Purchase("nothing"));
    // Even an unknown id raises started before failed, so observers can pair the two. Nothing is
    // written, because no balance changed.
    EXPECT_EQ(events, (std::vector<std::string>{"started nothing", "failed nothing"}));
    EXPECT_EQ(store->GetCosts("nothing"), nullptr);
    EXPECT_EQ(store->GetGains("nothing"), nullptr);
    EXPECT_EQ(store->GetItem("nothing"), nullptr);
    EXPECT_EQ(data->WritesTo("store_manager"), 0u);
}

TEST_F(StoreTest, SecondItemWithAnIdIsRefusedAndTheFirstKept) {
    Start();
    RegisterStartUpItems();
    auto other = Item("free_coin");
    other->AddGain("coin", 1);
    EXPECT_FALSE(store->RegisterItem(other));
    // Fatal, since the next line dereferences the pointer. The gains still read 200, so the
    // refused item did not replace the first.
    ASSERT_NE(store->GetGains("free_coin"), nullptr);
    EXPECT_EQ(*store->GetGains("free_coin"), (ItemAmounts{{"coin", 200}}));
    EXPECT_EQ(store->GetItem("free_coin")->Gains(), (ItemAmounts{{"coin", 200}}));
}

TEST_F(StoreTest, NestedGainsAreMultiplied) {
    Start();
    auto pack = Item("pack");
    pack->AddGain("coin", 100).AddGain("shield", 1);
    auto bundle = Item("bundle");
    bundle->AddGain("pack", 3).AddGain("coin", 5);
    ASSERT_TRUE(store->RegisterItem(pack));
    ASSERT_TRUE(store->RegisterItem(bundle));
    Record();
    EXPECT_TRUE(store->Purchase("bundle"));
    // Three packs of 100 coins and 1 shield come first, then the bundle's own 5 coins. Gains are
    // paid out in listed order and not summed by id, so coins change twice.
    EXPECT_EQ(events, (std::vector<std::string>{"started bundle", "changed coin 300 300", "changed shield 3 3",
                                                "changed coin 305 5", "succeeded bundle"}));
}

TEST_F(StoreTest, CostsAreCheckedAgainstTheirSumAndTaken) {
    Start();
    auto skin = Item("skin_pack");
    // The same id is listed twice as a cost, so the price is 200 and not 100.
    skin->AddCost("coin", 100).AddCost("coin", 100).AddGain("skin_token", 1);
    ASSERT_TRUE(store->RegisterItem(skin));
    store->AddBalance("coin", 150);
    Record();
    // Each cost alone is covered, both together are not.
    EXPECT_FALSE(store->CanPurchase("skin_pack"));
    EXPECT_FALSE(store->Purchase("skin_pack"));
    EXPECT_EQ(store->GetBalance("coin"), 150);
    store->AddBalance("coin", 50);
    // Drops the events of the failed attempt and of the extra 50 coins, leaving only the
    // successful purchase to compare.
    events.clear();
    EXPECT_TRUE(store->CanPurchase("skin_pack"));
    EXPECT_TRUE(store->Purchase("skin_pack"));
    // Unlike gains, costs on one id are merged: the 200 coins leave in a single change, and costs
    // are taken before gains are given.
    EXPECT_EQ(events, (std::vector<std::string>{"started skin_pack", "changed coin 0 -200", "changed skin_token 1 1",
                                                "succeeded skin_pack"}));
}

TEST_F(StoreTest, RegisteredCostItemCountsItsOwnCostsTimesTheAmount) {
    Start();
    auto ticket = Item("ticket");
    ticket->AddCost("coin", 30);
    auto bundle = Item("ticket_bundle");
    // `ticket` is itself a registered item, so its price stands in for it: 3 times 30 makes 90
    // coins, and no balance of tickets is needed. With 89 coins the purchase is refused, with 90
    // it passes.
    bundle->AddCost("ticket", 3).AddGain("energy", 1);
    ASSERT_TRUE(store->RegisterItem(ticket));
    ASSERT_TRUE(store->RegisterItem(bundle));
    store->AddBalance("coin", 89);
    EXPECT_FALSE(store->CanPurchase("ticket_bundle"));
    store->AddBalance("coin", 1);
    EXPECT_TRUE(store->Purchase("ticket_bundle"));
    EXPECT_EQ(store->GetBalance("coin"), 0);
    EXPECT_EQ(store->GetBalance("energy"), 1);
}

TEST_F(StoreTest, ItemsThatLeadBackToThemselvesAreRefused) {
    Start();
    auto self = Item("self");
    // The shortest possible cycle, an item that grants itself.
    self->AddGain("self", 1);
    EXPECT_FALSE(store->RegisterItem(self));

    auto a = Item("a");
    a->AddGain("b", 1);
    ASSERT_TRUE(store->RegisterItem(a));  // "b" is a plain balance so far
    auto b = Item("b");
    // `c` is not registered yet, so this reference leads nowhere and `b` is accepted. Only
    // registering `c` would close the loop.
    b->AddCost("c", 1);
    auto c = Item("c");
    c->AddGain("a", 2);
    ASSERT_TRUE(store->RegisterItem(b));
    Engine::LogCapture log;
    // The loop runs through a gain, another gain and a cost, so both kinds of link count when
    // looking for a cycle. The item that would close the loop is the one refused; `a` and `b` stay
    // registered.
    EXPECT_FALSE(store->RegisterItem(c));  // c -> a -> b -> c
    EXPECT_TRUE(log.Contains("\"c\" is refused"));
    EXPECT_EQ(store->GetItem("c"), nullptr);
    // "a" grants "b", whose gains are none; "c" stays a plain balance.
    EXPECT_TRUE(store->Purchase("a"));
}

TEST_F(StoreTest, CycleMadeAfterRegistrationFailsThePurchaseWithoutChanges) {
    Start();
    auto loop = Item("loop");
    auto other = Item("other");
    other->AddGain("coin", 1);
    ASSERT_TRUE(store->RegisterItem(loop));
    ASSERT_TRUE(store->RegisterItem(other));
    // The store shares the item with the test, so a later change gets past the check made at
    // registration. The harmless gain comes first, so the coin balance of 0 below shows that the
    // whole item is resolved before anything is paid out.
    loop->AddGain("other", 1).AddGain("loop", 1);  // changed behind the store's back
    Record();
    EXPECT_FALSE(store->Purchase("loop"));
    EXPECT_EQ(events, (std::vector<std::string>{"started loop", "failed loop"}));
    EXPECT_EQ(store->GetBalance("coin"), 0);
}

TEST_F(StoreTest, ObserverThatChangesABalanceIsSavedAndEventsFollowInOrder) {
    Start();
    // A bonus of 5 for every reward of at least 100.
    handle.Bind<StoreObserver>(*store).AddObserver(StoreObserver{
        .OnItemBalanceChanged =
            [this](const std::string& id, int, int amount) {
                // The bonus of 5 is below the threshold of 100, so the event it raises does not
                // trigger another bonus. Without that condition the observer would keep calling
                // itself.
                if (id == "coin" && amount >= 100) store->AddBalance("coin", 5);
            },
    });
    // This observer is added second, so the change to 105 is made while the event for 100 may not
    // have reached it yet.
    std::vector<int> seen;
    handle.Bind<StoreObserver>(*store).AddObserver(StoreObserver{
        .OnItemBalanceChanged = [&seen](const std::string&, int balance, int) { seen.push_back(balance); },
    });
    store->AddBalance("coin", 100);
    EXPECT_EQ(store->GetBalance("coin"), 105);
    EXPECT_EQ(data->Text("store_manager"), R"({"balances":{"coin":105}})");
    // The event raised from inside a callback has to wait its turn. Delivered at once, it would
    // show 105 to this observer before 100.
    EXPECT_EQ(seen, (std::vector<int>{100, 105}));
}

TEST_F(StoreTest, ObserverReadsTheNewBalanceFromItsCallback) {
    Start();
    // -1 cannot be mistaken for the old balance of 0 or the new one of 40, so it would reveal a
    // callback that never ran.
    int read = -1;
    handle.Bind<StoreObserver>(*store).AddObserver(StoreObserver{
        .OnItemBalanceChanged = [this, &read](const std::string&, int, int) { read = store->GetBalance("coin"); },
    });
    store->AddBalance("coin", 40);
    EXPECT_EQ(read, 40);
}

TEST_F(StoreTest, StartsAfterTheDataService) {
    // Its start stays pending until the test sets the result, while `GetText` would answer with 9
    // coins at any time. A store that read too early would therefore show 9 instead of 0.
    class SlowData final : public Ovra::IDataManager {
    public:
        std::optional<std::string> GetText(std::string_view) override { return R"({"balances":{"coin":9}})"; }
        void SetText(std::string_view, std::string_view) override {}
        std::string KeepAside(std::string_view) override { return ""; }
        Engine::Task<bool> Initialize() override { return ready.GetTask(); }
        void Destroy() override {}
        Engine::TaskCompletionSource<bool> ready;
    };
    auto slow = std::make_shared<SlowData>();
    DefaultStoreManager late(slow);
    const Engine::Task<bool> started = late.Initialize();
    EXPECT_FALSE(started.IsCompleted());
    EXPECT_EQ(late.GetBalance("coin"), 0);
    // Completes the data service's start; the store must load its record within this call, because
    // `Ready` throws on a pending task.
    slow->ready.SetResult(true);
    EXPECT_TRUE(Ready(started));
    // A second `Initialize` must be ready at once and leave the loaded balance alone.
    EXPECT_TRUE(Ready(late.Initialize()));
    EXPECT_EQ(late.GetBalance("coin"), 9);
}

// Holds the writes of a transaction until its end, as the game's data service does, and refuses its
// `refuseAt`th SetText (counted from 1) by throwing.
class RefusingDataManager final : public Ovra::IDataManager {
public:
    // Reads `live`, so a caller inside a transaction sees its own writes before they are stored.
    std::optional<std::string> GetText(std::string_view key) override {
        const auto found = live.find(std::string(key));
        if (found == live.end()) return std::nullopt;
        return found->second;
    }
    void SetText(std::string_view key, std::string_view text) override {
        // The count goes up before the comparison, so the first write is number 1 and a `refuseAt`
        // of 0 refuses none. Throwing before the assignment leaves both maps as they were.
        if (++sets == refuseAt) throw std::runtime_error("refused by test");
        live[std::string(key)] = std::string(text);
        if (depth == 0) stored = live;
    }
    std::string KeepAside(std::string_view) override { return ""; }
    void BeginTransaction() override { ++depth; }
    void CommitTransaction() override {
        // Transactions may nest, and just the outermost end stores anything. Nothing is rolled
        // back here: whatever `live` holds is stored, so after a refused write the store must have
        // put its earlier record back by then.
        if (--depth == 0) stored = live;
    }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> live;
    int refuseAt = 0;
    int sets = 0;
    int depth = 0;
};

// A purchase whose saves are refused part-way stores nothing of it, keeps the balances it found, and the
// observers end with the balances the store holds.
TEST(StorePurchase, ASaveRefusedPartWayLeavesNothingOfThePurchase) {
    const std::string before = R"({"balances":{"coin":500}})";
    // The purchase saves after each of its changes, so refusing writes 1 to 4 breaks it off at
    // every possible step.
    for (int refuseAt = 1; refuseAt <= 4; ++refuseAt) {  // the cost, then the three gains
        SCOPED_TRACE(refuseAt);
        auto data = std::make_shared<RefusingDataManager>();
        // Both maps start with the same record: the store loads from `live`, and the checks below
        // look at `stored`.
        data->stored = data->live = {{"store_manager", before}};
        auto store = std::make_shared<DefaultStoreManager>(data);
        ASSERT_TRUE(Ready(store->Initialize()));
        auto pack = Item("pack");
        pack->AddCost("coin", 100).AddGain("shield", 2).AddGain("remove_ads", 1).AddGain("coin", 10);
        ASSERT_TRUE(store->RegisterItem(pack));
        // Keeps the last balance announced per id. Whatever was announced before the failure must
        // have been corrected by a later event.
        std::map<std::string, int> heard;
        Ovra::ObserverHandle handle;
        handle.Bind<StoreObserver>(*store).AddObserver(StoreObserver{
            .OnItemBalanceChanged = [&heard](const std::string& id, int balance, int) { heard[id] = balance; }});

        // Counted from the writes made so far, so the preparation does not shift which save is
        // refused.
        data->refuseAt = data->sets + refuseAt;
        EXPECT_THROW(store->Purchase("pack"), std::runtime_error);
        EXPECT_EQ(data->stored.at("store_manager"), before);
        EXPECT_EQ(store->GetBalance("coin"), 500);
        EXPECT_EQ(store->GetBalance("shield"), 0);
        EXPECT_EQ(store->GetBalance("remove_ads"), 0);
        // If no change was announced at all the map is empty, which is also consistent with the
        // store.
        for (const auto& [id, balance] : heard) EXPECT_EQ(balance, store->GetBalance(id)) << id;

        // The store goes on working.
        ASSERT_TRUE(store->Purchase("pack"));
        // Coins end at 500 - 100 + 10 = 410. The ids stand in the order they were first gained,
        // not alphabetically, since `shield` comes before `remove_ads`.
        EXPECT_EQ(data->stored.at("store_manager"), R"({"balances":{"coin":410,"shield":2,"remove_ads":1}})");
    }
}

}  // namespace
}  // namespace Ruskel
