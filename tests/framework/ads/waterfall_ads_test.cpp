/*
 * Checks the ads that wrap other ads, using fakes that record their calls and finish loads on
 * demand. The banner waterfall picks the first loaded item in list order and passes geometry on to
 * its items. The full-screen waterfall walks its items in the same order and stops at the first
 * result other than Failed. The analytics wrapper delegates to one inner ad, logs the outcome of
 * its shows and passes load results on to its own observers. Most steps finish within the call, so
 * results are read without moving the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/analytics_full_screen_ad.h"
#include "framework/ads/multi_banner_ad.h"
#include "framework/ads/multi_full_screen_ad.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::AnalyticsFullScreenAd;
using Ovra::Internal::MultiBannerAd;
using Ovra::Internal::MultiFullScreenAd;

class MultiBannerAdTest : public AdClockTest {
protected:
    MultiBannerAdTest() {
        waterfall.AddItem(a);
        waterfall.AddItem(b);
        // Each test compares the whole journal, so entries written while the items were added must
        // not remain.
        journal->clear();
    }
    // Declared before both items because their initializers copy this pointer, and members are
    // initialized in declaration order.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeBannerAd> a = std::make_shared<FakeBannerAd>("A", journal);
    std::shared_ptr<FakeBannerAd> b = std::make_shared<FakeBannerAd>("B", journal);
    MultiBannerAd waterfall;
};

TEST_F(MultiBannerAdTest, TheFirstLoadedItemInListOrderIsShown) {
    waterfall.SetVisible(true);
    EXPECT_EQ(*journal, (std::vector<std::string>{"A load", "B load"}));
    journal->clear();
    b->RaiseLoaded();
    EXPECT_EQ(waterfall.ActiveItem(), b);
    // An item earlier in the list takes over even though a later one is already on screen. The new
    // banner is shown before the old one is hidden, so the journal has A's entry before B's.
    a->RaiseLoaded();
    EXPECT_EQ(waterfall.ActiveItem(), a);
    EXPECT_EQ(*journal, (std::vector<std::string>{"B visible true", "A visible true", "B visible false"}));
}

TEST_F(MultiBannerAdTest, VisibilityChangesAskEveryItemThatNeverLoaded) {
    waterfall.SetVisible(true);
    b->RaiseLoaded();
    journal->clear();
    // Hiding asks for loads as well: A has not loaded yet and is asked again, while the loaded B
    // is only hidden.
    waterfall.SetVisible(false);
    EXPECT_EQ(*journal, (std::vector<std::string>{"B visible false", "A load"}));
}

TEST_F(MultiBannerAdTest, TheBannerOnScreenIsNotReloaded) {
    waterfall.SetVisible(true);
    a->RaiseLoaded();
    journal->clear();
    // A is loaded and visible, so only B is asked. A's ad does not count towards the result
    // either: the task waits for B and ends false when B fails.
    auto load = waterfall.Load();
    EXPECT_EQ(*journal, (std::vector<std::string>{"B load"}));
    EXPECT_FALSE(load.IsCompleted());
    // B now has two loads pending, and the fake finishes the oldest first. The one started by Load
    // is therefore settled only by the second call.
    b->FinishLoad(false);  // the load asked for by SetVisible
    EXPECT_FALSE(load.IsCompleted());
    b->FinishLoad(false);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());

    waterfall.SetVisible(false);  // hidden: the loaded item counts as loaded at once
    EXPECT_TRUE(waterfall.Load().Result());
}

TEST_F(MultiBannerAdTest, GeometryGoesToEveryItemAndTheSizeIsTheLargest) {
    a->size = {320, 50};
    b->size = {300, 100};
    // Width and height are maximized separately: 320 comes from A and 100 from B, a size that
    // neither item has.
    EXPECT_EQ(waterfall.Size(), (FloatPair{320, 100}));
    waterfall.SetAnchor({0.5f, 1});
    waterfall.SetPosition({540, 1920});
    EXPECT_EQ(*journal, (std::vector<std::string>{"A anchor 0.5 1", "B anchor 0.5 1", "A position 540 1920",
                                                  "B position 540 1920"}));
    MultiBannerAd empty;
    EXPECT_EQ(empty.Size(), (FloatPair{0, 0}));
    // Without items there is nothing to wait for, so the task is already complete and its result
    // can be read at once.
    EXPECT_FALSE(empty.Load().Result());
    EXPECT_FALSE(empty.IsLoaded());
}

class MultiFullScreenAdTest : public AdClockTest {
protected:
    MultiFullScreenAdTest() {
        waterfall.AddItem(a);
        waterfall.AddItem(b);
    }
    std::shared_ptr<FakeFullScreenAd> a = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<FakeFullScreenAd> b = std::make_shared<FakeFullScreenAd>();
    MultiFullScreenAd waterfall;
};

TEST_F(MultiFullScreenAdTest, ShowTriesTheItemsInOrderUntilOneGetsFurtherThanFailed) {
    struct Case {
        AdResult first, second, expected;
        int secondShows;
    };
    // Only Failed passes the turn to the second item. Canceled and NotLoaded end the walk, leaving
    // the second item with 0 shows even though it would have completed.
    const std::vector<Case> cases{{AdResult::Failed, AdResult::Completed, AdResult::Completed, 1},
                                  {AdResult::Canceled, AdResult::Completed, AdResult::Canceled, 0},
                                  {AdResult::Failed, AdResult::Failed, AdResult::Failed, 1},
                                  {AdResult::NotLoaded, AdResult::Completed, AdResult::NotLoaded, 0}};
    for (const auto& c : cases) {
        auto x = std::make_shared<FakeFullScreenAd>();
        auto y = std::make_shared<FakeFullScreenAd>();
        x->autoShow = c.first;
        y->autoShow = c.second;
        MultiFullScreenAd ad;
        ad.AddItem(x);
        ad.AddItem(y);
        EXPECT_EQ(ad.Show().Result(), c.expected);
        EXPECT_EQ(y->shows, c.secondShows);
        EXPECT_EQ(x->loads, 1);  // every item without an ad is asked to load afterwards
        // This holds for the second item even when it was not shown: the reload covers the whole
        // list, not just the items tried.
        EXPECT_EQ(y->loads, 1);
    }
    MultiFullScreenAd empty;
    EXPECT_EQ(empty.Show().Result(), AdResult::Failed);
    EXPECT_FALSE(empty.Load().Result());
}

TEST_F(MultiFullScreenAdTest, LoadSucceedsAsSoonAsAnyItemHasAnAd) {
    auto load = waterfall.Load();
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(b->loads, 1);
    // One success settles the combined task while the first item's load is still pending; that
    // item's later failure cannot change the result.
    b->FinishLoad(true);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result());
    a->FinishLoad(false);  // goes on unobserved
    EXPECT_TRUE(waterfall.IsLoaded());

    auto again = waterfall.Load();  // b is loaded: true at once, a asked again
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(b->loads, 1);
}

TEST_F(MultiFullScreenAdTest, AllItemsFailingOrThrowingYieldFalse) {
    // An exception from one item counts as a failed load and must not escape from Load. The
    // combined task stays open until the other item has answered too.
    a->throwOnLoad = true;
    auto load = waterfall.Load();
    EXPECT_FALSE(load.IsCompleted());
    b->FinishLoad(false);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());

    // Show asks items without an ad to load afterwards, so the load error is switched off to leave
    // the show error as the only one under test.
    a->throwOnLoad = false;
    a->throwOnShow = true;
    b->autoShow = AdResult::Completed;
    b->loaded = true;
    EXPECT_EQ(waterfall.Show().Result(), AdResult::Completed);  // a's error counts as Failed
}

// Records events in call order. An event logged by name alone is kept with empty parameters, so
// both overloads can be checked through the same list.
class FakeAnalytics : public Ovra::IAnalyticsManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    void PushScreen(const std::string&) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const Ovra::IAnalyticsEvent& event) override {
        events.push_back({event.EventName(), event.Parameters()});
    }
    std::vector<std::pair<std::string, Ovra::AnalyticsParameters>> events;
};

TEST(AnalyticsFullScreenAdTest, EveryShowIsLoggedAndEventsAreForwarded) {
    auto inner = std::make_shared<FakeFullScreenAd>();
    auto analytics = std::make_shared<FakeAnalytics>();
    AnalyticsFullScreenAd ad(inner, analytics, Ovra::AdFormat::Rewarded);
    std::vector<Ovra::AdLoadResult> results;
    ad.AddObserver({.OnLoadResult = [&](const Ovra::AdLoadResult& r) { results.push_back(r); }});

    inner->autoShow = AdResult::Completed;
    EXPECT_EQ(ad.Show().Result(), AdResult::Completed);
    // A show that the cap refuses is logged too, with its result as lower-case text, just like a
    // completed one.
    inner->autoShow = AdResult::Capped;
    EXPECT_EQ(ad.Show().Result(), AdResult::Capped);
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].first, "ovra_ad");
    EXPECT_EQ(analytics->events[0].second, (Ovra::AnalyticsParameters{{"format", std::string("rewarded")},
                                                                       {"result", std::string("completed")}}));
    EXPECT_EQ(analytics->events[1].second, (Ovra::AnalyticsParameters{{"format", std::string("rewarded")},
                                                                       {"result", std::string("capped")}}));
    // Raised on the inner ad but observed on the wrapper, which shows that the wrapper subscribes
    // to the inner ad and passes the result on.
    inner->RaiseLoadResult({"host_ads", true, 0, ""});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Network, "host_ads");
    inner->autoLoad = true;
    EXPECT_TRUE(ad.Load().Result());
    EXPECT_TRUE(ad.IsLoaded());
}

}  // namespace
