// Guns and their bullets on real Box2D.
#include "game/world/guns/gun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "engine/tilemap/tile_cell.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/guns/bullet.h"
#include "game/world/guns/gun_activity.h"
#include "game/world/guns/level_bounds.h"
#include "game/world/pickups/blink.h"
#include "game/world/state/hit_rollback.h"
#include "game/world/traps/spike.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::Audio;
using Ruskel::Bullet;
using Ruskel::Gun;
using Ruskel::MoveDirection;

// Compares each axis with a small tolerance, because positions that went through a rotation carry
// rounding errors.
void ExpectNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fixture for guns whose volleys wait for the player. Tests either call Move and let time pass, or
// call Activate on a gun to fire at once without the shared rhythm.
class GunTest : public ContentRig {
protected:
    // The player's first move, far away from the guns.
    Ruskel::Character& Move() {
        // The wall stands ten cells to the left in the character's row, so the dash has an end.
        // Row 40 keeps both clear of guns placed near the origin.
        Wall(-40, 40);
        Ruskel::Character& character = PushCharacter(-30, 40);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and so can't be used
        // in a function that returns something.
        EXPECT_TRUE(Dash(MoveDirection::Left));
        return character;
    }
    float cooldown() const { return config.GunCooldown(); }
    float speed() const { return config.ProjectileSpeed(); }
};

// Three cooldowns pass without a move. Elapsed must still be 0: the timer stands still rather than
// running on and firing the moment the player moves.
TEST_F(GunTest, GunsHoldFireUntilThePlayerMoves) {
    Spawn<Gun>(0, 0);
    StepFor(cooldown() * 3);
    EXPECT_EQ(Count<Bullet>(), 0u);
    EXPECT_EQ(audio->Count(Audio::Gun), 0);
    EXPECT_FLOAT_EQ(gunActivity->Elapsed(), 0.0f);
}

// Stops just short of the cooldown to show that nothing fires early, then allows six steps for
// both bullets. Two guns share one sound per volley, while each gets its own bullet and fire
// effect.
TEST_F(GunTest, AVolleyFiresEveryGunOnceWithOneSound) {
    Gun& up = Spawn<Gun>(0, 0);
    Gun& left = Spawn<Gun>(10, 0, 90);
    Move();
    StepFor(cooldown() - 0.05f);
    EXPECT_EQ(Count<Bullet>(), 0u);
    ASSERT_TRUE(StepUntil([&] { return Count<Bullet>() == 2; }, 6));
    EXPECT_EQ(audio->Count(Audio::Gun), 1);
    ASSERT_EQ(up.Bullets().size(), 1u);
    ASSERT_EQ(left.Bullets().size(), 1u);
    EXPECT_EQ(up.Bullets()[0]->SourceGun(), &up);
    EXPECT_EQ(left.Bullets()[0]->SourceGun(), &left);
    EXPECT_EQ(Count<Ruskel::GunFireEffect>(), 2u);

    // The limit is one cooldown in steps plus three for rounding. Reaching four also needs the
    // first two bullets to be still in flight, so nothing may stand in their way.
    ASSERT_TRUE(StepUntil([&] { return Count<Bullet>() == 4; }, static_cast<int>(cooldown() / kStep) + 3));
    EXPECT_EQ(audio->Count(Audio::Gun), 2);
}

// The muzzle offset follows the gun's turn: 0.6 upwards becomes 0.6 to the left at 90 degrees, so
// x = 2 - 0.6 = 1.4 and y stays 2.
TEST_F(GunTest, ABulletLeavesTheMuzzleTurnedLikeItsGun) {
    Gun& gun = Spawn<Gun>(2, 2, 90);  // facing left
    Bullet* bullet = gun.SpawnProjectile(Gun::kMuzzleOffset);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetObject().Parent(), view);
    ExpectNear(bullet->GetTransform().LocalPosition(), {1.4f, 2, 0});
    EXPECT_FLOAT_EQ(bullet->GetTransform().LocalRotationZ(), 90.0f);
    // No step has run yet, so a bullet must not report movement, such as some left over from an
    // earlier flight.
    EXPECT_EQ(bullet->LastMovement(), Engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(bullet->ColliderRadius(), Ruskel::GunTemplates::kBulletRadius);
    EXPECT_EQ(bullet->CollisionMask(), Engine::Physics2D::GetLayerCollisionMask(Ruskel::PhysicsLayers::Bullet));

    // The fire effect is made by a separate call but has to land on the same spot, with the same
    // turn, as the bullet.
    gun.CreateFireEffect(Gun::kMuzzleOffset);
    ASSERT_EQ(Count<Ruskel::GunFireEffect>(), 1u);
    const Ruskel::Entity* effect = manager.FindEntities<Ruskel::GunFireEffect>()[0];
    ExpectNear(effect->GetTransform().LocalPosition(), {1.4f, 2, 0});
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalRotationZ(), 90.0f);
}

TEST_F(GunTest, ABulletFliesOutOfItsOwnGunAtProjectileSpeed) {
    Gun& gun = Spawn<Gun>(0, 0);
    gun.Activate();
    // at() throws if no bullet was made, where operator[] would be undefined behaviour.
    Bullet& bullet = *gun.Bullets().at(0);
    Step(30);
    ASSERT_TRUE(bullet.IsAlive());  // spawned inside its own gun's box, not stopped by it
    EXPECT_NEAR(bullet.Body()->Position().x, 0.0f, 1e-4f);
    // One step to pick up the spawn, then ProjectileSpeed x step per step.
    EXPECT_NEAR(bullet.Body()->Position().y, 0.6f + 29 * speed() * kStep, 2 * speed() * kStep);
    // The movement of the last step alone, not the whole distance flown, so it is checked far more
    // tightly than the position above.
    EXPECT_NEAR(bullet.LastMovement().y, speed() * kStep, 1e-5f);
}

// The effect looks back along the flight: 270 turned by 180 is 450, which fmod brings down to 90.
// Its position is the contact point on the wall, not the bullet's centre.
TEST_F(GunTest, ABulletBurstsOnAWallWithItsEffectAtTheFaceFacingBack) {
    Gun& gun = Spawn<Gun>(0, 0, 270);  // facing right
    Wall(4, 0);
    gun.Activate();
    Bullet& bullet = *gun.Bullets().at(0);
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsAlive(); }, 120));
    ASSERT_EQ(Count<Ruskel::BulletHitEffect>(), 1u);
    const Ruskel::Entity* effect = manager.FindEntities<Ruskel::BulletHitEffect>()[0];
    // The wall's left face is at x = 3.5 (Box2D's polygon skin adds a hundredth).
    EXPECT_NEAR(effect->GetTransform().LocalPosition().x, 3.5f, 0.02f);
    EXPECT_NEAR(effect->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(effect->GetTransform().LocalRotationZ(), 360.0f), 90.0f, 1e-4f);
    StepFor(0.2f);
    // The gun's list is checked after an explicit UpdateBullets. Don't count on a burst bullet
    // being gone from it at the moment of the hit.
    gun.UpdateBullets();
    EXPECT_TRUE(gun.Bullets().empty());
}

// The muzzle is at x = 0.6 and the wall covers 0.5 to 1.5, so there is no face to cross. The
// effect then takes the bullet's own position, which stays readable after the bullet has ended.
TEST_F(GunTest, ABulletBornInsideAWallBurstsWhereItIs) {
    Gun& gun = Spawn<Gun>(0, 0, 270);
    Wall(1, 0);  // the muzzle is inside the wall
    gun.Activate();
    Bullet& bullet = *gun.Bullets().at(0);
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsAlive(); }, 10));
    ASSERT_EQ(Count<Ruskel::BulletHitEffect>(), 1u);
    const Engine::Vec3 at = manager.FindEntities<Ruskel::BulletHitEffect>()[0]->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, bullet.GetTransform().LocalPosition().x, 1e-4f);
    EXPECT_NEAR(at.y, bullet.GetTransform().LocalPosition().y, 1e-4f);
}

TEST_F(GunTest, AnOpenBlinkLetsABulletThroughAndAClosedOneStopsIt) {
    Gun& gun = Spawn<Gun>(0, 0, 270);
    Ruskel::Blink& blink = Spawn<Ruskel::Blink>(3, 0);
    Wall(8, 0);
    gun.Activate();
    Bullet& first = *gun.Bullets().at(0);
    // Past x = 4 the bullet has left the blink's cell behind, and the wall at 8 is still ahead of
    // it.
    ASSERT_TRUE(StepUntil([&] { return first.Body()->Position().x > 4.0f; }, 120));
    EXPECT_TRUE(first.IsAlive());

    blink.Close();
    gun.Activate();
    Bullet& second = *gun.Bullets().back();
    // The first bullet is still in flight, so the pool can't hand its object out again. Without
    // this the next checks could be watching the wrong bullet.
    ASSERT_NE(&second, &first);
    ASSERT_TRUE(StepUntil([&] { return !second.IsAlive(); }, 120));
    // The closed blink's left face is at x = 2.5; the rest is slack for the stop.
    EXPECT_LT(second.Body()->Position().x, 2.6f);
}

// The hit ends the attempt: the bullet bursts, the failure observer runs and the manager of
// characters no longer has a current one.
TEST_F(GunTest, ABulletHittingTheCharacterFailsTheAttempt) {
    int failed = 0;
    state.AddObserver({{}, [&] { ++failed; }, {}});
    Gun& gun = Spawn<Gun>(0, 0, 270);
    PushCharacter(3, 0);  // standing in the line of fire
    gun.Activate();
    Bullet& bullet = *gun.Bullets().at(0);
    ASSERT_TRUE(StepUntil([&] { return failed > 0; }, 120));
    EXPECT_FALSE(bullet.IsAlive());
    EXPECT_EQ(Count<Ruskel::BulletHitEffect>(), 1u);
    EXPECT_EQ(characters.GetCharacter(), nullptr);

    // It stood still: the revive leaves it where it died.
    characters.Push();
    // A character is pushed before the revive, which then needs one to put in place.
    ASSERT_TRUE(state.Revive());
    ASSERT_NE(characters.GetCharacter(), nullptr);
    EXPECT_NEAR(characters.GetCharacter()->GetTransform().LocalPosition().x, 3.0f, 1e-3f);
}

// The two guns fire along separate rows. The near bullet meets the character after about two
// cells, while the far one has some nineteen to go to its wall, so its end can only come from the
// shield's clearing.
TEST_F(GunTest, AShieldedHitConsumesTheShieldAndClearsEveryOtherBullet) {
    Gun& near = Spawn<Gun>(0, 0, 270);
    Gun& far = Spawn<Gun>(0, 6, 270);
    Wall(20, 6);
    Ruskel::Character& character = PushCharacter(3, 0);
    character.EnableShield();
    near.Activate();
    far.Activate();
    Bullet& other = *far.Bullets().at(0);
    ASSERT_TRUE(StepUntil([&] { return !character.IsShieldEnabled(); }, 120));
    EXPECT_FALSE(state.IsEnded());
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    EXPECT_FALSE(other.IsAlive());
    EXPECT_EQ(Count<Bullet>(), 0u);
    // Here the list must be empty straight away, without a call to UpdateBullets.
    EXPECT_TRUE(far.Bullets().empty());
    EXPECT_TRUE(character.IsAlive());
}

// The rollback comes at 0.8 of the cooldown. If the timer merely carried on, the gun would fire
// after another 0.2, well inside the two cooldowns waited here.
TEST_F(GunTest, AHitRollbackRestartsTheRhythmAtTheNextMove) {
    Spawn<Gun>(0, 0);
    Ruskel::Character& character = Move();
    StepFor(cooldown() * 0.8f);
    Ruskel::HitRollback::Run(manager, false);
    StepFor(cooldown() * 2);
    EXPECT_EQ(Count<Bullet>(), 0u);
    EXPECT_FLOAT_EQ(gunActivity->Elapsed(), 0.0f);

    ASSERT_TRUE(StepUntil([&] { return character.IsStopped(); }, 60));
    ASSERT_TRUE(Dash(MoveDirection::Left));
    // After the new move a full cooldown is needed again, not the 0.2 that was left before the
    // rollback.
    StepFor(cooldown() - 0.05f);
    EXPECT_EQ(Count<Bullet>(), 0u);
    ASSERT_TRUE(StepUntil([&] { return Count<Bullet>() == 1; }, 6));
}

// The second gun only stretches the level box. The box ends at y = 0, so the bullet goes once it
// is kBoundsMargin above that, and it leaves without a hit effect because it struck nothing.
TEST_F(GunTest, ABulletThatLeavesTheLevelIsRemoved) {
    Gun& gun = Spawn<Gun>(0, 0);  // firing up into nothing
    Spawn<Gun>(6, 0, 180);        // the level reaches from x = 0 to 6, y = 0
    gun.Activate();
    Bullet& bullet = *gun.Bullets().at(0);
    ASSERT_TRUE(bullet.GetLevelBounds().has_value());
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsAlive(); }, 600));
    EXPECT_NEAR(bullet.Body()->Position().y, Bullet::kBoundsMargin, 0.2f);
    EXPECT_EQ(Count<Ruskel::BulletHitEffect>(), 0u);
    EXPECT_EQ(Count<Bullet>(), 0u);
}

// An entity counts as a point and a tile as a full cell around its centre. Cells (-4, 1) and (7,
// -2) give -4.5, 7.5 and -2.5, while the top is the gun's own y = 3, not 3.5.
TEST_F(GunTest, TheLevelBoxTakesInEntitiesAndTheirTileLayers) {
    Spawn<Gun>(2, 3);
    Ruskel::Spike& spike = Spawn<Ruskel::Spike>(0, 0);
    spike.TileMap()->SetCell(-4, 1, Engine::TileCell::Make(8));
    spike.TileMap()->SetCell(7, -2, Engine::TileCell::Make(8));
    const std::optional<Engine::Bounds2D> box = Ruskel::LevelBounds::Compute(manager);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->min, Engine::Vec2(-4.5f, -2.5f));
    EXPECT_EQ(box->max, Engine::Vec2(7.5f, 3.0f));
}

// No step runs between Kill and the counts, so a gun's bullets have to go at once and not at the
// next update.
TEST_F(GunTest, KillingAGunRemovesItsBulletsInTheSameCall) {
    Gun& gun = Spawn<Gun>(0, 0);
    gun.Activate();
    gun.Activate();
    ASSERT_EQ(Count<Bullet>(), 2u);
    gun.Kill();
    EXPECT_EQ(Count<Bullet>(), 0u);
    EXPECT_EQ(Count<Gun>(), 0u);
}

// The first gun may have kept a pointer from its earlier shot, but the pooled object now belongs
// to the second gun. Deactivating the first must go by the bullet's current owner, or it would
// kill a stranger's bullet.
TEST_F(GunTest, ABulletFiredAgainForAnotherGunIsNoLongerTheFirstGunsToKill) {
    Gun& first = Spawn<Gun>(0, 0);
    Gun& second = Spawn<Gun>(5, 0);
    first.Activate();
    Bullet* bullet = first.Bullets().at(0);
    bullet->Kill();
    Bullet* again = second.SpawnProjectile(Gun::kMuzzleOffset);
    ASSERT_EQ(again, bullet);  // the pool hands the same object out
    first.Deactivate();
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
