// Coins, stars, dots and the exit on real Box2D: a character body dashing through their triggers.
#include <gtest/gtest.h>

#include "framework/observer_handle.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::MoveDirection;

// Counts what the level manager reports, not what the pickups hold themselves, so a pickup that
// dies without reporting, or reports twice, shows up here. GoogleTest builds a new fixture for
// each test, so the counters start at zero every time.
class PickupContactTest : public ContentRig {
protected:
    PickupContactTest() {
        // The callbacks are matched by position: coin, dot, star. Swapping two of them still
        // compiles and credits the wrong counter.
        manager.AddObserver({[this] { ++coins; }, [this] { ++dots; }, [this] { ++stars; }});
    }

    int coins = 0;
    int dots = 0;
    int stars = 0;
};

TEST_F(PickupContactTest, ACharacterDashingThroughACoinCreditsItOnce) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(3, 0);
    Wall(6, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    // Stops in the step in which the coin dies, so the burst is looked up right after the pickup.
    ASSERT_TRUE(StepUntil([&] { return !coin.IsAlive(); }));
    EXPECT_EQ(Count<Ruskel::Coin>(), 0u);
    // The burst was left where the coin was.
    ASSERT_EQ(Count<Ruskel::GetCoinEffect>(), 1u);
    EXPECT_EQ(manager.FindEntities<Ruskel::GetCoinEffect>()[0]->GetTransform().LocalPosition(), Engine::Vec3(3, 0, 0));

    StepFor(1.0f);  // on to the wall
    // Checked again once the character has crossed the whole trigger: staying in it and leaving it
    // must not credit a second coin.
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(audio->Count(Audio::Coin), 1);
}

TEST_F(PickupContactTest, ACollectedCoinIgnoresFurtherContacts) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(3, 0);
    Ruskel::Character& character = PushCharacter(0, 0);
    Engine::Collider2D& body = *character.GetObject().GetComponent<Engine::Collider2D>();
    // The handler is called by hand with no step in between, so the second call reaches a coin
    // that is already collected.
    coin.OnTriggerEnter2D(body);
    coin.OnTriggerEnter2D(body);  // a second report of the same touch
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(audio->Count(Audio::Coin), 1);
    EXPECT_EQ(Count<Ruskel::GetCoinEffect>(), 1u);
}

TEST_F(PickupContactTest, OtherBodiesDoNotCollect) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(0, 0);
    Engine::Object& wall = Wall(0, 0);
    // The collider belongs to a solid block and not to a character, so the coin has to stay alive
    // and uncredited.
    coin.OnTriggerEnter2D(*wall.GetComponent<Engine::Collider2D>());
    EXPECT_TRUE(coin.IsAlive());
    EXPECT_EQ(coins, 0);
}

TEST_F(PickupContactTest, StarsAndDotsReportTheirOwnEvents) {
    Ruskel::Star& star = Spawn<Ruskel::Star>(2, 0);
    Ruskel::Dot& dot = Spawn<Ruskel::Dot>(4, 0);
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(5, 0);
    Wall(7, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    // The coin at x = 5 lies behind the star at 2 and the dot at 4, so its end means that the dash
    // has crossed all three.
    ASSERT_TRUE(StepUntil([&] { return !coin.IsAlive(); }));
    // A dot makes no sound and leaves no effect: only the coin's and the star's bursts are out.
    EXPECT_EQ(Count<Ruskel::GetStarEffect>(), 1u);
    // Counting by the base type takes in effects of every kind, so a burst left by the dot would
    // make this 3.
    EXPECT_EQ(Count<Ruskel::Effect>(), 2u);
    StepFor(1.0f);

    EXPECT_EQ(stars, 1);
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(star.IsAlive());
    EXPECT_FALSE(dot.IsAlive());
    EXPECT_FALSE(coin.IsAlive());
    EXPECT_EQ(audio->Count(Audio::Star), 1);
    EXPECT_EQ(audio->Count(Audio::Coin), 1);
}

TEST_F(PickupContactTest, PickupsStayCollectedAcrossAHitRollback) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(2, 0);
    Wall(4, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(0.6f);
    // The rollback proves something only if the coin was taken before it.
    ASSERT_FALSE(coin.IsAlive());
    Ruskel::HitRollback::Run(manager, false);  // back to where the dash began
    StepFor(0.2f);
    EXPECT_FALSE(coin.IsAlive());
    EXPECT_EQ(coins, 1);
}

TEST_F(PickupContactTest, TheExitCompletesTheLevelWithItsEffect) {
    int completed = 0;
    // Only the first callback, the one for completion, is set; the other two stay empty.
    state.AddObserver({[&] { ++completed; }, {}, {}});
    Spawn<Ruskel::Exit>(3, 0);
    Wall(5, 0);
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(0.6f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(state.IsEnded());
    // The exit takes the character out of the level, which is why the test keeps no reference from
    // PushCharacter.
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    ASSERT_EQ(Count<Ruskel::ExitEffect>(), 1u);
    EXPECT_EQ(manager.FindEntities<Ruskel::ExitEffect>()[0]->GetTransform().LocalPosition(), Engine::Vec3(3, 0, 0));
}

TEST_F(PickupContactTest, TheStartMarkerIsAPlainEntity) {
    Ruskel::Start& start = Spawn<Ruskel::Start>(1, 1);
    EXPECT_TRUE(start.IsAlive());
    EXPECT_EQ(Count<Ruskel::Start>(), 1u);
}

}  // namespace
