// The character on real Box2D in small rooms built by hand.
#include <gtest/gtest.h>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/state/dash_action.h"
#include "game/world/state/hit_rollback.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

// A lethal trigger that runs the hit rollback when the character enters it.
class TestHazard : public EntityClass<TestHazard>, public Engine::ContactReceiver2D {
public:
    // Colliders that do not resolve to a character are ignored, so walls and blocks never count as
    // hits.
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        if (Character* character = PhysicsUtils::GetEntity<Character>(other)) {
            HitRollback hit(*character);
            ++hits;
            hit.Apply();
        }
    }
    int hits = 0;
};

class CharacterPhysicsTest : public LevelRig {
protected:
    // Builds a hazard in the middle of a cell. Its radius of 0.3 covers 0.6 of the one-unit cell,
    // and it is registered with the entity manager like the other entities.
    TestHazard& Hazard(Engine::Vec2 cell) {
        Engine::Object* object = Engine::Object::Create("Hazard", view);
        object->GetTransform().SetPosition({cell.x, cell.y, 0});
        object->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Static);
        auto& collider = object->AddComponent<Engine::CircleCollider2D>(0.3f);
        // A trigger reports the overlap without blocking, so what ends the dash is the rollback
        // and not a collision.
        collider.SetTrigger(true);
        collider.SetLayer(PhysicsLayers::Hazard);
        TestHazard& hazard = object->AddComponent<TestHazard>();
        manager.AddEntity(hazard);
        return hazard;
    }

    // Returns whether the level state accepted the dash; a refusal is an expected result in
    // several tests.
    bool PushDash(MoveDirection direction) { return state.Push(std::make_shared<DashAction>(direction)); }

    // Reads the physics body and not the transform, so the checks see what the simulation itself
    // holds.
    static Engine::Vec2 Where(const Character& c) { return c.Body()->Position(); }
};

TEST_F(CharacterPhysicsTest, ADashStopsFlushAtTheWallAndSnapsToTheCell) {
    // The room's cells run from 0 to 4 across and 0 to 2 up, so a dash to the right from (1, 1)
    // ends at (4, 1).
    Room(5, 3);
    Character& c = Spawn({1, 1});
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    EXPECT_TRUE(state.IsTriggered());
    ASSERT_GT(StepUntilStopped(), 0);
    // Exact equality is intended: the snap writes the cell's own coordinates, where the bare
    // solver would leave a small offset.
    EXPECT_EQ(Where(c), (Engine::Vec2{4, 1}));
    EXPECT_EQ(c.Body()->Rotation(), 0.0f);
    EXPECT_TRUE(c.IsBlocked());
    EXPECT_FLOAT_EQ(c.RenderAngle(), 90);
    EXPECT_EQ(manager.FindEntities<LandingEffect>().size(), 1u);
    EXPECT_EQ(characters.Position(), (Engine::Vec3{4, 1, 0}));
    EXPECT_EQ(characters.Direction(), MoveDirection::Right);

    // It cannot dash on into the wall; it can go back.
    EXPECT_FALSE(PushDash(MoveDirection::Right));
    ASSERT_TRUE(PushDash(MoveDirection::Left));
    ASSERT_GT(StepUntilStopped(), 0);
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 1}));
    EXPECT_EQ(c.Body()->Rotation(), 180.0f);
    ASSERT_TRUE(PushDash(MoveDirection::Up));
    ASSERT_GT(StepUntilStopped(), 0);
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 2}));
    EXPECT_EQ(state.Actions().size(), 3u);
}

TEST_F(CharacterPhysicsTest, ACorridorOneCellWideIsCrossedWithoutScrapingItsWalls) {
    // With a single row, the walls above and below lie alongside the character for the whole dash.
    // Touching either would add a landing effect, so the count below must stay at one.
    Room(7, 1);
    Character& c = Spawn({0, 0});
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    ASSERT_GT(StepUntilStopped(), 0);
    EXPECT_EQ(Where(c), (Engine::Vec2{6, 0}));
    EXPECT_EQ(manager.FindEntities<LandingEffect>().size(), 1u);  // only the end wall was touched
}

TEST_F(CharacterPhysicsTest, AWallWithoutAnEntityStopsTheCharacterWithoutASnap) {
    Engine::Object* bare = Engine::Object::Create("Bare", view);
    bare->GetTransform().SetPosition({3, 0, 0});
    // The unit box centred on 3 has its near face at 2.5, so the character's centre must come to
    // rest between 2.0 and 2.5. There is no entity on it to give a cell to snap to.
    bare->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{1, 1}).SetLayer(PhysicsLayers::Solid);
    Character& c = Spawn({0, 0});
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    ASSERT_GT(StepUntilStopped(), 0);
    EXPECT_TRUE(c.IsBlocked());
    EXPECT_GT(Where(c).x, 2.0f);
    EXPECT_LT(Where(c).x, 2.5f);
    EXPECT_NE(Where(c).x, 2.0f);  // left where the physics stopped it
}

TEST_F(CharacterPhysicsTest, AHitWhileMovingFailsAndTheReviveReturnsToWhereTheDashBegan) {
    Room(6, 3);
    TestHazard& hazard = Hazard({4, 1});
    int failed = 0, revived = 0;
    state.AddObserver({.Completed = {}, .Failed = [&] { ++failed; }, .Revived = [&] { ++revived; }});
    Character& c = Spawn({0, 1}, MoveDirection::Down);
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    // The loop ends at the first failure and is capped at 120 rounds, so a missed hit fails the
    // assertion below and does not hang the test.
    for (int i = 0; i < 120 && failed == 0; ++i) Steps();
    ASSERT_EQ(failed, 1);
    EXPECT_EQ(hazard.hits, 1);
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    EXPECT_EQ(manager.FindEntities<DeathEffect>().size(), 1u);
    // The effect must appear near the hazard at x = 4, where the character died, and not at the
    // start of the dash.
    EXPECT_GT(manager.FindEntities<DeathEffect>()[0]->GetTransform().LocalPosition().x, 3.0f);

    // The revive pushes a new character where the old one died, then the rollback moves it back.
    Steps(10);
    characters.Push();
    ASSERT_TRUE(state.Revive());
    EXPECT_EQ(revived, 1);
    Character* now = characters.GetCharacter();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now, &c);  // the pool handed the same object back
    EXPECT_EQ(now->Body()->Position(), (Engine::Vec2{0, 1}));
    // The facing goes back to Down, as it was before the dash, and not to the Right that the dash
    // gave it.
    EXPECT_EQ(characters.Direction(), MoveDirection::Down);
    EXPECT_TRUE(now->IsStopped());
    EXPECT_FALSE(state.IsTriggered());
    // The interrupted dash is taken off the action list too, so the attempt stands as if it had
    // never been made.
    EXPECT_TRUE(state.Actions().empty());
    // The extra steps would reveal any velocity left over from the dash, since the character would
    // drift off its cell.
    Steps(30);
    EXPECT_EQ(now->Body()->Position(), (Engine::Vec2{0, 1}));
}

TEST_F(CharacterPhysicsTest, AShieldedHitRewindsAtOnceAndTheAttemptGoesOn) {
    Room(6, 3);
    Hazard({4, 1});
    int failed = 0;
    state.AddObserver({.Completed = {}, .Failed = [&] { ++failed; }, .Revived = {}});
    Character& c = Spawn({0, 1}, MoveDirection::Up);
    c.EnableShield();
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    // The shield going down is the sign that the hit has happened, as a shielded hit raises no
    // failure to wait for.
    for (int i = 0; i < 120 && c.IsShieldEnabled(); ++i) Steps();
    EXPECT_FALSE(c.IsShieldEnabled());
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    // Unlike an unshielded hit, this one leaves the same character on the stack, so no push or
    // revive is needed.
    EXPECT_EQ(characters.GetCharacter(), &c);
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 1}));
    EXPECT_TRUE(c.IsStopped());
    EXPECT_EQ(characters.Direction(), MoveDirection::Up);
    Steps(30);
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 1}));

    // The next hit finds the shield down and fails the attempt.
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    for (int i = 0; i < 120 && failed == 0; ++i) Steps();
    EXPECT_EQ(failed, 1);
}

TEST_F(CharacterPhysicsTest, LandingOnAStickyBlockSnapsToItsGridWeldsAndRidesIt) {
    Room(7, 5);
    Block& block = StickyBlock({5, 2});
    Character& c = Spawn({0, 2}, MoveDirection::Down);
    ASSERT_TRUE(PushDash(MoveDirection::Right));
    ASSERT_GT(StepUntilStopped(), 0);
    Steps(1);
    // The block is at x = 5, so the cell next to it is 4. A small tolerance is used because the
    // character is now welded to another body and the solver may nudge it.
    EXPECT_NEAR(Where(c).x, 4.0f, 1e-5f);
    EXPECT_NEAR(Where(c).y, 2.0f, 1e-5f);
    // The angle is not wrapped, so a character facing right reads 360 here and not 0.
    EXPECT_FLOAT_EQ(c.Body()->Rotation(), 360.0f);  // faces the block: t + N + 180
    ASSERT_TRUE(c.IsConnected());

    // The block moves up one cell; the rider goes with it.
    auto* body = block.GetObject().GetComponent<Engine::Rigidbody2D>();
    // Ten moves of 0.1 take the block from y = 2 to y = 3. The physics steps after each move so
    // that the weld can carry the rider along, one cell to the left of the block.
    for (int i = 1; i <= 10; ++i) {
        body->MovePosition({5, 2 + 0.1f * static_cast<float>(i)});
        Steps();
    }
    EXPECT_NEAR(Where(c).x, 4.0f, 1e-4f);
    EXPECT_NEAR(Where(c).y, 3.0f, 1e-4f);
    // Carried, it moves with the block and cannot dash; once the block rests, it rests too.
    EXPECT_FALSE(c.IsStopped());
    EXPECT_FALSE(PushDash(MoveDirection::Left));
    // This step runs without a new MovePosition, which lets the block come to rest and the rider
    // with it.
    Steps(1);
    EXPECT_TRUE(c.IsStopped());

    // It cannot dash into the block; dashing away releases it for good.
    EXPECT_FALSE(PushDash(MoveDirection::Right));
    ASSERT_TRUE(PushDash(MoveDirection::Left));
    EXPECT_FALSE(c.IsConnected());
    ASSERT_GT(StepUntilStopped(), 0);
    // The dash runs along row 3, to which the block carried the character, and not row 2, where it
    // landed.
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 3}));
    EXPECT_FALSE(c.IsConnected());
    auto* joint = block.GetObject().GetComponent<Engine::FixedJoint2D>();
    // Release may either remove the joint or leave it in place unconnected; both are accepted.
    EXPECT_TRUE(joint == nullptr || !joint->IsConnected());
}

TEST_F(CharacterPhysicsTest, DashingAlongAStickyBlockDoesNotReconnect) {
    Room(7, 5);
    // The block sits three rows below the start, so the dash down from (3, 4) lands on its top
    // face at (3, 2).
    Block& block = StickyBlock({3, 1});
    Character& c = Spawn({3, 4}, MoveDirection::Right);
    ASSERT_TRUE(PushDash(MoveDirection::Down));
    ASSERT_GT(StepUntilStopped(), 0);
    Steps(1);
    EXPECT_NEAR(Where(c).x, 3.0f, 1e-5f);
    EXPECT_NEAR(Where(c).y, 2.0f, 1e-5f);
    ASSERT_TRUE(c.IsConnected());
    // The count is taken after the landing on the block, so what is added later belongs to the
    // second dash alone.
    const std::size_t landings = manager.FindEntities<LandingEffect>().size();

    // Away along the top face: no new contact with the block, the next one is the side wall.
    ASSERT_TRUE(PushDash(MoveDirection::Left));
    ASSERT_GT(StepUntilStopped(), 0);
    EXPECT_EQ(Where(c), (Engine::Vec2{0, 2}));
    EXPECT_FALSE(c.IsConnected());
    // Exactly one more landing, from the side wall at x = 0. A second would mean that sliding off
    // the block had counted as touching it again.
    EXPECT_EQ(manager.FindEntities<LandingEffect>().size(), landings + 1);
    auto* joint = block.GetObject().GetComponent<Engine::FixedJoint2D>();
    EXPECT_TRUE(joint == nullptr || !joint->IsConnected());
}

}  // namespace
}  // namespace Ruskel::Testing
