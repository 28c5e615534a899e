/*
 * Checks the guards that stand between callers and a network ad and keep track of whether it is
 * loading, loaded or displaying. A full-screen ad goes from load to loaded to a single show, then
 * needs a new load; a request that does not fit the current state is answered at once without
 * reaching the network. The busy states must end on errors too, or the ad would refuse requests
 * from then on. The banner guard is simpler: once loaded it stays loaded, and it does not count as
 * displaying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ads/guarded_banner_ad.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::GuardedBannerAd;
using Ovra::Internal::GuardedFullScreenAd;

class GuardedFullScreenAdTest : public AdClockTest {
protected:
    std::shared_ptr<FakeFullScreenAd> network = std::make_shared<FakeFullScreenAd>();
    GuardedFullScreenAd guard{network};
};

TEST_F(GuardedFullScreenAdTest, OverlappingLoadsAreRefusedNotJoined) {
    auto first = guard.Load();
    auto second = guard.Load();
    EXPECT_TRUE(guard.IsLoading());
    // The refused load completes at once with false, while the first stays pending and gets the
    // network's answer alone.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(network->loads, 1);
    network->FinishLoad(true);
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(guard.IsLoaded());
    EXPECT_FALSE(guard.IsLoading());
    EXPECT_TRUE(guard.Load().Result());  // loaded: the network is not asked
    EXPECT_EQ(network->loads, 1);
}

TEST_F(GuardedFullScreenAdTest, ShowRefusalsAndTheStateAfterAShow) {
    EXPECT_EQ(guard.Show().Result(), AdResult::Failed);  // never loaded
    auto failedLoad = guard.Load();
    EXPECT_EQ(guard.Show().Result(), AdResult::Failed);  // loading
    // The failed load must end the loading state, otherwise the guard.Load() further down would be
    // refused.
    network->FinishLoad(false);
    EXPECT_EQ(guard.Show().Result(), AdResult::Failed);  // last load failed
    EXPECT_EQ(network->shows, 0);

    guard.Load();
    network->FinishLoad(true);
    auto show = guard.Show();
    EXPECT_TRUE(guard.IsDisplaying());
    // The loaded flag drops when the show starts, not when it ends, so one load cannot serve two
    // shows.
    EXPECT_FALSE(guard.IsLoaded());
    EXPECT_EQ(guard.Show().Result(), AdResult::Failed);  // displaying
    EXPECT_FALSE(guard.Load().Result());                  // no load while displaying
    // Two loads reached the network: the failed one and the successful one. The load asked during
    // the show was refused by the guard.
    EXPECT_EQ(network->loads, 2);
    network->FinishShow(AdResult::Completed);
    EXPECT_EQ(show.Result(), AdResult::Completed);
    EXPECT_FALSE(guard.IsDisplaying());
    EXPECT_EQ(guard.Show().Result(), AdResult::Failed);  // used up
    guard.Load();
    EXPECT_EQ(network->loads, 3);
}

TEST_F(GuardedFullScreenAdTest, BusyFlagsAreReleasedWhenTheNetworkAdThrows) {
    // The network ad can fail in two ways: by throwing from the call itself, or by handing back a
    // task that faults later. Both must clear the busy flag.
    network->throwOnLoad = true;
    auto load = guard.Load();
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_FALSE(guard.IsLoading());
    network->throwOnLoad = false;
    guard.Load();
    network->FinishLoad(true);

    network->throwOnShow = true;
    auto show = guard.Show();
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_FALSE(guard.IsDisplaying());
    network->throwOnShow = false;

    // The show that threw still used up the loaded ad, so another load is needed before the next
    // show.
    guard.Load();
    network->FinishLoad(true);
    auto broken = guard.Show();
    network->FailShow();  // the show's task faults later
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_FALSE(guard.IsDisplaying());
    // A pending task proves two things: the guard is not stuck as displaying, which would refuse
    // the load, and it no longer counts as loaded, which would answer true at once.
    EXPECT_FALSE(guard.Load().IsCompleted());  // a new load goes out
}

TEST_F(GuardedFullScreenAdTest, AnOnLoadedOfItsOwnIsForwardedWithoutChangingTheFlag) {
    int loaded = 0;
    guard.AddObserver({.OnLoaded = [&] { ++loaded; }});
    network->RaiseLoaded();
    EXPECT_EQ(loaded, 1);
    // Only a successful load made through the guard sets the flag. An event that the network
    // raises by itself is passed on and nothing more.
    EXPECT_FALSE(guard.IsLoaded());
}

TEST(GuardedBannerAdTest, NeverDisplayingAndLoadedForGoodAfterOneSuccess) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto network = std::make_shared<FakeBannerAd>("N", journal);
    GuardedBannerAd guard(network);
    guard.SetVisible(true);
    guard.SetAnchor({0.5f, 1});
    guard.SetPosition({10, 20});
    guard.SetSize({320, 50});
    EXPECT_FALSE(guard.IsDisplaying());
    EXPECT_TRUE(guard.IsVisible());
    auto load = guard.Load();
    network->FinishLoad(true);
    EXPECT_TRUE(load.Result());
    // The second load is answered from the flag, which is why the journal below holds a single
    // load entry.
    EXPECT_TRUE(guard.Load().Result());
    EXPECT_EQ(*journal, (std::vector<std::string>{"N visible true", "N anchor 0.5 1", "N position 10 20",
                                                  "N size 320 50", "N load"}));
}

}  // namespace
