/*
 * Drives GenericFullScreenAd and GenericBannerAd over fake ads and a clock that moves only through
 * Advance, in milliseconds. A show passes the display capper first, then needs a loaded ad and a
 * connection before it reaches the inner ad, so the counts of inner shows and loads tell at which
 * gate it stopped. Loads go through a capper of their own, and a failed one starts the retrier,
 * which keeps trying until a load succeeds. The banner test checks how coordinates are converted
 * on their way down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/capper.h"
#include "framework/ads/generic_banner_ad.h"
#include "framework/ads/generic_full_screen_ad.h"
#include "framework/ads/lock_capper.h"
#include "framework/ads/null_retrier.h"
#include "framework/ads/retrier.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using namespace Ovra::Internal;

// Wires one full-screen ad with a real 10 s display cooldown. The load side gets a LockCapper and
// a NullRetrier, so the load counts in these tests come from the shows themselves and not from
// timed retries.
class GenericFullScreenAdTest : public AdClockTest {
protected:
    std::shared_ptr<FakeFullScreenAd> inner = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<Capper> displayCapper = std::make_shared<Capper>(10.0f);
    std::shared_ptr<ICapper> loadCapper = std::make_shared<LockCapper>();
    GenericFullScreenAd ad{inner, displayCapper, loadCapper, std::make_shared<NullRetrier>()};
};

TEST_F(GenericFullScreenAdTest, EveryRefusalValue) {
    struct Case {
        std::string name;
        bool loaded;
        bool connected;
        bool displayCapped;
        bool loadDuringWait;
        AdResult expected;
        int shows;
        int loads;  // loads asked of the ad below
    };
    // The rows show the order of the gates. A capped show asks for no load even when nothing is
    // loaded, so the capper comes before readiness. An offline show asks for a load only if none
    // is ready. In the row that loads during the wait, the show asks for load 1, the ad is shown,
    // and its end asks for load 2.
    const std::vector<Case> cases{
        {"cooling down", true, true, true, false, AdResult::Capped, 0, 0},
        {"cooling down, not loaded", false, true, true, false, AdResult::Capped, 0, 0},
        {"loaded, offline", true, false, false, false, AdResult::NoInternet, 0, 0},
        {"not loaded, offline", false, false, false, false, AdResult::NoInternet, 0, 1},
        {"not loaded, load too slow", false, true, false, false, AdResult::NotLoaded, 0, 1},
        {"not loaded, loads during the wait", false, true, false, true, AdResult::Completed, 1, 2},
        {"loaded, online", true, true, false, false, AdResult::Completed, 1, 1},
    };
    for (const auto& c : cases) {
        auto fake = std::make_shared<FakeFullScreenAd>();
        fake->loaded = c.loaded;
        fake->autoShow = AdResult::Completed;
        auto display = std::make_shared<Capper>(10.0f);
        // Locking by hand puts the capper in cooldown without needing an earlier completed show.
        if (c.displayCapped) display->Lock();
        // Each row gets its own wrapper, cappers and fake, so a cooldown or a load from one row
        // cannot change the next.
        GenericFullScreenAd wrapper(fake, display, std::make_shared<LockCapper>(), std::make_shared<NullRetrier>());
        platform->connected = c.connected;
        auto show = wrapper.Show();
        // The load ends before the clock moves. The show has already asked for it, which is why
        // exactly one load is pending here.
        if (c.loadDuringWait) {
            ASSERT_EQ(fake->pendingLoads.size(), 1u) << c.name;
            fake->FinishLoad(true);
        }
        // 100 ms covers the longest wait in the table. The rows that settle sooner are not changed
        // by it.
        Advance(100);
        ASSERT_TRUE(show.IsCompleted()) << c.name;
        EXPECT_EQ(show.Result(), c.expected) << c.name;
        EXPECT_EQ(fake->shows, c.shows) << c.name;
        EXPECT_EQ(fake->loads, c.loads) << c.name;
    }
}

TEST_F(GenericFullScreenAdTest, AShowWithoutAReadyAdWaitsAtLeast100MsAndLeavesTheLoadRunning) {
    auto show = ad.Show();
    EXPECT_EQ(inner->loads, 1);
    // The two steps pin the edge of the wait: still pending at 99 ms, settled at 100 ms.
    Advance(99);
    EXPECT_FALSE(show.IsCompleted());
    Advance(1);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::NotLoaded);
    // One show makes one connection test, even though it also waits for a load.
    ASSERT_EQ(platform->tests.size(), 1u);
    EXPECT_EQ(platform->tests[0].host, GenericFullScreenAd::kConnectionTestHost);
    EXPECT_FLOAT_EQ(platform->tests[0].timeOut, 0.2f);

    inner->FinishLoad(true);  // the load started by the show ends later
    auto next = ad.Show();
    EXPECT_EQ(inner->pendingShows.size(), 1u);  // no wait: loaded and online
    inner->FinishShow(AdResult::Canceled);
    EXPECT_EQ(next.Result(), AdResult::Canceled);
}

TEST_F(GenericFullScreenAdTest, AShowLoadsTheNextAdAndOnlyACompletedShowCoolsDown) {
    inner->loaded = true;
    auto show = ad.Show();
    ASSERT_EQ(inner->pendingShows.size(), 1u);
    // No load is asked while the show is pending. The next one starts only once the show has
    // ended, whatever its result.
    EXPECT_EQ(inner->loads, 0);
    inner->FinishShow(AdResult::Canceled);
    EXPECT_EQ(show.Result(), AdResult::Canceled);
    EXPECT_EQ(inner->loads, 1);  // right after the show
    // A canceled show leaves the capper open, so the second show below can go out at once.
    EXPECT_FALSE(displayCapper->IsCapped());

    inner->FinishLoad(true);
    auto second = ad.Show();
    inner->FinishShow(AdResult::Completed);
    EXPECT_EQ(second.Result(), AdResult::Completed);
    EXPECT_EQ(inner->loads, 2);
    EXPECT_TRUE(displayCapper->IsCapped());
    // With the next ad loaded, the Capped result below can only come from the cooldown, not from a
    // missing ad.
    inner->FinishLoad(true);
    EXPECT_EQ(ad.Show().Result(), AdResult::Capped);
    // 10000 ms is the whole 10 s cooldown, so the third show reaches the inner ad again.
    Advance(10000);
    auto third = ad.Show();
    EXPECT_EQ(inner->pendingShows.size(), 1u);
}

TEST_F(GenericFullScreenAdTest, AConnectionTestThatFailsWithAnErrorCountsAsOffline) {
    inner->loaded = true;
    platform->failConnection = true;
    // Result() gives a value here, so the error of the connection test is turned into a refusal
    // and does not fault the show.
    EXPECT_EQ(ad.Show().Result(), AdResult::NoInternet);
    EXPECT_EQ(inner->shows, 0);
}

TEST_F(GenericFullScreenAdTest, EventsOfTheInnerAdAreForwarded) {
    int loaded = 0, clicked = 0;
    std::vector<Ovra::AdLoadResult> results;
    ad.AddObserver({.OnLoaded = [&] { ++loaded; },
                    .OnLoadResult = [&](const Ovra::AdLoadResult& r) { results.push_back(r); },
                    .OnClicked = [&] { ++clicked; }});
    // Dispatch must test each member before calling it, since the events raised below also pass
    // this empty record.
    ad.AddObserver({});  // a record without members is skipped
    inner->RaiseLoaded();
    inner->RaiseLoadResult({"ad_mob", false, 3, "No fill"});
    inner->RaiseClicked();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(clicked, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (Ovra::AdLoadResult{"ad_mob", false, 3, "No fill"}));
}

class GenericLoadTest : public AdClockTest {};

TEST_F(GenericLoadTest, ALoadCappedLoadFailsAtOnceAndTheRetrierWaitsOutTheCooldown) {
    auto inner = std::make_shared<FakeFullScreenAd>();
    inner->autoLoad = false;
    auto random = std::make_shared<ScriptedRandom>();
    // The retrier waits 2 s, doubles the wait each time and holds it at 10 s: 2, 4, 8, 10, 10.
    // Counted from the failure at t = 0, that gives attempts at 2, 6, 14, 24 and 34 s, against a
    // load cooldown that ends at 30 s.
    GenericFullScreenAd ad(inner, std::make_shared<LockCapper>(), std::make_shared<Capper>(30.0f),
                           std::make_shared<Retrier>(2, 2, 10, random));
    EXPECT_FALSE(ad.Load().Result());  // t = 0: a real attempt, failed; the retrier starts
    EXPECT_EQ(inner->loads, 1);
    Advance(10000);
    auto capped = ad.Load();  // t = 10 s: refused by the capper
    EXPECT_TRUE(capped.IsCompleted());
    EXPECT_FALSE(capped.Result());
    EXPECT_EQ(inner->loads, 1);
    // The retrier tried at 2, 6, 14, 24 s: all within the 30 s cooldown, so none reached the ad.
    Advance(23999);
    EXPECT_EQ(inner->loads, 1);
    // At 34 s the cooldown is over: the attempt goes through.
    inner->autoLoad = true;
    Advance(1);
    EXPECT_EQ(inner->loads, 2);
    Advance(60000);
    EXPECT_EQ(inner->loads, 2);  // that success ended the loop
}

TEST_F(GenericLoadTest, ASuccessfulLoadStopsTheRunningRetrier) {
    auto inner = std::make_shared<FakeFullScreenAd>();
    inner->autoLoad = false;
    // A factor of 1 keeps the retry wait at 2 s, so a retrier that went on would add a load every
    // two seconds.
    GenericFullScreenAd ad(inner, std::make_shared<LockCapper>(), std::make_shared<LockCapper>(),
                           std::make_shared<Retrier>(2, 1, 2, std::make_shared<ScriptedRandom>()));
    EXPECT_FALSE(ad.Load().Result());
    Advance(2000);
    EXPECT_EQ(inner->loads, 2);
    inner->autoLoad = true;
    EXPECT_TRUE(ad.Load().Result());
    // Failing again from here on makes a surviving retrier visible: its further attempts would
    // raise the count above 3.
    inner->autoLoad = false;
    Advance(10000);
    EXPECT_EQ(inner->loads, 3);  // the stop was seen at the next wake-up
}

class GenericBannerAdTest : public AdClockTest {};

TEST_F(GenericBannerAdTest, CoordinatesTurnFromBottomLeftToTopLeft) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto inner = std::make_shared<FakeBannerAd>("A", journal);
    GenericBannerAd banner(inner, std::make_shared<LockCapper>(), std::make_shared<NullRetrier>());
    EXPECT_EQ(banner.ScreenHeight(), 1920);
    // Only y is turned. The anchor becomes 1 - 0 = 1 and the position 1920 - 0 = 1920, the screen
    // height, while x and the size pass through unchanged.
    banner.SetAnchor({0.5f, 0.0f});
    banner.SetPosition({540, 0});
    banner.SetSize({320, 50});
    banner.SetVisible(true);
    EXPECT_EQ(*journal, (std::vector<std::string>{"A anchor 0.5 1", "A position 540 1920", "A size 320 50",
                                                  "A visible true"}));
    EXPECT_EQ(banner.Size(), (FloatPair{320, 50}));
    EXPECT_TRUE(banner.IsVisible());
}

}  // namespace
