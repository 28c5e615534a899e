/*
 * Checks that WorldServices fetches services from the global locator only when a call needs them,
 * holds on to the audio service it found, and adds booster and skin values afresh on each call.
 * The fakes come from the shared world rig, but no world is built.
 */
#include "game/world/world_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/service_locator.h"
#include "tests/game/world/world_rig.h"

namespace Ruskel {
namespace {

using WorldTesting::FakeAudio;
using WorldTesting::FakeBoosters;
using WorldTesting::FakeSkins;

// The locator is global, so it is emptied on both sides of each test; the throwing lookups below
// depend on nothing being registered.
class WorldServicesTest : public ::testing::Test {
protected:
    WorldServicesTest() { Ovra::ServiceLocator::Reset(); }
    ~WorldServicesTest() override { Ovra::ServiceLocator::Reset(); }
};

TEST_F(WorldServicesTest, ServicesAreLookedUpOnFirstUseThenKept) {
    const WorldServices services;  // made before anything is registered
    EXPECT_THROW(services.PlaySound(Audio::Coin), std::runtime_error);
    auto audio = std::make_shared<FakeAudio>();
    Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
    // The failed lookup above is not remembered: the same object finds the service once it exists.
    services.PlaySound(Audio::Coin);
    // A service provided later does not replace the one in use.
    Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(std::make_shared<FakeAudio>());
    services.PlaySound(Audio::Coin);
    EXPECT_EQ(audio->Count(Audio::Coin), 2);
    // Playing a sound never needed the booster or skin services.
    EXPECT_THROW(services.Boosters(), std::runtime_error);
}

TEST_F(WorldServicesTest, BoostedValueAddsTheCurrentSkinsBonus) {
    auto boosters = std::make_shared<FakeBoosters>();
    boosters->shieldTime = 4.0;
    auto skins = std::make_shared<FakeSkins>();
    skins->current = Skin::Frog;
    skins->shieldBonus = 1.5;
    Ovra::ServiceLocator::Provide<IBoosterManager>(boosters);
    Ovra::ServiceLocator::Provide<ISkinManager>(skins);
    const WorldServices services;
    // 4.0 from the booster plus 1.5 from the skin. The fakes give every other booster 0 on both
    // sides.
    EXPECT_DOUBLE_EQ(services.BoostedValue(Booster::ShieldTime), 5.5);
    EXPECT_DOUBLE_EQ(services.BoostedValue(Booster::CoinAddicted), 0.0);
    skins->shieldBonus = 0;  // read on every call, not kept
    boosters->shieldTime = 2.0;
    EXPECT_DOUBLE_EQ(services.BoostedValue(Booster::ShieldTime), 2.0);
    EXPECT_EQ(services.CurrentSkin(), Skin::Frog);
}

}  // namespace
}  // namespace Ruskel
