/*
 * Follows effects through their life in a level. CreateEffect takes one from the pool of its kind,
 * places it under the view and starts its particles; once those are gone the effect leaves the
 * level and its object waits, inactive, for the next request. The other tests cover separate pools
 * for the kinds, the optional turn, placement at an entity, and the null answer when that entity
 * is in no level.
 */
#include "game/world/effects/effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/pickups/coin.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Effect;
using Ruskel::EffectUtils::CreateEffect;
using Ruskel::EffectUtils::CreateEffectAt;
using Ruskel::Entity;
using Ruskel::EntityClassInfo;

class EffectLifeTest : public ContentRig {};

TEST_F(EffectLifeTest, PlaysWhenAddedAndReturnsToItsPoolOnceItsParticlesAreGone) {
    auto* effect = CreateEffect<Ruskel::GetCoinEffect>(manager, {2, 3, 0.5f});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Engine::Vec3(2, 3, 0.5f));
    EXPECT_EQ(effect->GetObject().Parent(), view);
    // With no particle systems the effect would have nothing to wait for, and the check on its end
    // below would prove little.
    ASSERT_GT(effect->ParticleSystemCount(), 0u);
    EXPECT_TRUE(effect->IsPlaying());
    // Counted through the base class, so an effect of a derived kind is found as an Effect.
    EXPECT_EQ(Count<Effect>(), 1u);

    // The burst lives well under two seconds; the effect then leaves the level.
    ASSERT_TRUE(StepUntil([&] { return !effect->IsAlive(); }, 120));
    EXPECT_EQ(Count<Effect>(), 0u);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());

    // The next one of the kind is the same object, playing again.
    auto* again = CreateEffect<Ruskel::GetCoinEffect>(manager, {0, 0, 0});
    EXPECT_EQ(again, effect);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_TRUE(again->IsPlaying());
}

TEST_F(EffectLifeTest, EveryKindHasItsOwnTemplateAndPool) {
    // The list is kept by hand: a new kind is not covered until it is added here.
    const std::vector<const EntityClassInfo*> kinds = {
        &EntityClassInfo::Of<Ruskel::BulletHitEffect>(),        &EntityClassInfo::Of<Ruskel::CharacterDeathEffect>(),
        &EntityClassInfo::Of<Ruskel::CharacterLandingEffect>(), &EntityClassInfo::Of<Ruskel::CharacterShieldBrokenEffect>(),
        &EntityClassInfo::Of<Ruskel::DoorEffect>(),             &EntityClassInfo::Of<Ruskel::ExitEffect>(),
        &EntityClassInfo::Of<Ruskel::GetCoinEffect>(),          &EntityClassInfo::Of<Ruskel::GetStarEffect>(),
        &EntityClassInfo::Of<Ruskel::GunFireEffect>(),          &EntityClassInfo::Of<Ruskel::MonsterDeathEffect>(),
        &EntityClassInfo::Of<Ruskel::RollerBreakEffect>(),      &EntityClassInfo::Of<Ruskel::TeleportInEffect>(),
        &EntityClassInfo::Of<Ruskel::TeleportOutEffect>(),
    };
    std::vector<Entity*> made;
    for (const EntityClassInfo* kind : kinds) {
        Entity* effect = CreateEffect(manager, *kind, {0, 0, 0});
        ASSERT_NE(effect, nullptr) << kind->Name();
        EXPECT_EQ(&effect->GetEntityClass(), kind);
        EXPECT_EQ(kind->Depth(), 2) << kind->Name();
        // No step runs inside the loop, so the earlier effects are all still in the level. Two
        // kinds sharing one object would show up here, and the count after the loop must equal the
        // number of kinds.
        for (Entity* other : made) EXPECT_NE(other, effect);
        made.push_back(effect);
    }
    EXPECT_EQ(Count<Effect>(), kinds.size());
}

TEST_F(EffectLifeTest, TurnedEffectsTakeTheirTurnBeforeTheyPlay) {
    Entity* effect = CreateEffect(manager, EntityClassInfo::Of<Ruskel::BulletHitEffect>(), {1, 1, 0}, 270.0f);
    ASSERT_NE(effect, nullptr);
    // Read straight after creation with no step between, so the turn cannot have been applied by a
    // later update.
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalRotationZ(), 270.0f);
}

TEST_F(EffectLifeTest, AnEffectAtAnEntityTakesItsLocalPosition) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(4, -2);
    // Spawn takes just x and y, so the depth is set by hand; the effect has to copy 0.3 along with
    // the cell.
    coin.GetTransform().SetLocalPosition({4, -2, 0.3f});
    auto* effect = CreateEffectAt<Ruskel::GetCoinEffect>(coin);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().LocalPosition(), Engine::Vec3(4, -2, 0.3f));
}

TEST_F(EffectLifeTest, NoLevelNoEffect) {
    Ruskel::Coin& coin = Spawn<Ruskel::Coin>(0, 0);
    coin.Kill();  // out of the level
    // The level is reached through the entity. Once the coin is out of it the answer is null, so a
    // caller must check before using the effect.
    EXPECT_EQ(CreateEffectAt<Ruskel::GetCoinEffect>(coin), nullptr);
}

}  // namespace
