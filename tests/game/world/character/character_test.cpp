/*
 * Exercises the character from its dash rule up to its life inside a level. A plain table checks
 * the static refusal rule, and the remaining tests run on the rig's level, where Spawn pushes a
 * character, Steps advances the world in fixed steps, and the rig's audio object counts the
 * sounds. Shield, weld and reset tests depend on characters being pooled: the object that leaves
 * the level is the one that comes back, so any state left on it would show.
 */
#include "game/world/character/character.h"

#include <gtest/gtest.h>

#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

// The rows fix the order and limits of the rule. Moving is answered first, even for a character
// that is also off the grid and blocked. The rotation may miss a quarter turn by 0.0005 degrees
// but not by 0.01. Blocked refuses just the direction the character faces, with the rotation read
// modulo a full turn: 0 and 360 are right, 90 is up, 180 is left and -90 is down.
TEST(CharacterDashRuleTest, RefusalTable) {
    struct Case {
        const char* name;
        bool stopped;
        float rotation;
        bool blocked;
        MoveDirection direction;
        DashRefusal expected;
    };
    const Case cases[] = {
        {"moving", false, 0, false, MoveDirection::Up, DashRefusal::Moving},
        {"moving beats off-grid", false, 45, true, MoveDirection::Right, DashRefusal::Moving},
        {"0.0005 off the grid", true, 89.9995f, false, MoveDirection::Left, DashRefusal::None},
        {"0.01 off the grid", true, 89.99f, false, MoveDirection::Left, DashRefusal::OffGrid},
        {"fresh, the way it faces", true, 0, false, MoveDirection::Right, DashRefusal::None},
        {"blocked, the way it faces", true, 0, true, MoveDirection::Right, DashRefusal::Blocked},
        {"blocked, back", true, 0, true, MoveDirection::Left, DashRefusal::None},
        {"blocked, up", true, 0, true, MoveDirection::Up, DashRefusal::None},
        {"blocked, down", true, 0, true, MoveDirection::Down, DashRefusal::None},
        {"blocked facing up", true, 90, true, MoveDirection::Up, DashRefusal::Blocked},
        {"blocked facing -90 (down)", true, -90, true, MoveDirection::Down, DashRefusal::Blocked},
        {"blocked facing 360 (right)", true, 360, true, MoveDirection::Right, DashRefusal::Blocked},
        {"blocked facing 180.0004", true, 180.0004f, true, MoveDirection::Left, DashRefusal::Blocked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Character::CheckDash(c.stopped, c.rotation, c.blocked, c.direction), c.expected) << c.name;
    }
}

class CharacterTest : public LevelRig {};

TEST_F(CharacterTest, ADashTurnsTheBodySetsTheVelocityAndPlaysTheDashSound) {
    Character& c = Spawn({2, 2}, MoveDirection::Down);
    EXPECT_TRUE(c.IsStopped());
    // The picture is turned by 90 at rest and by 0 during a dash, so RenderAngle follows the
    // stopped state.
    EXPECT_FLOAT_EQ(c.RenderAngle(), 90);
    ASSERT_TRUE(c.Dash(MoveDirection::Left, 7));
    // Compared exactly: the turn has to land on 180 itself, because the next dash is refused when
    // the rotation is off the grid.
    EXPECT_EQ(c.Body()->Rotation(), 180.0f);
    EXPECT_EQ(c.Body()->Velocity(), (Engine::Vec2{-7, 0}));
    EXPECT_EQ(c.GetDirection(), MoveDirection::Left);
    EXPECT_FLOAT_EQ(c.RenderAngle(), 0);
    EXPECT_EQ(audio->Count(Audio::Dash), 1);

    // Moving: refused, nothing changes.
    EXPECT_FALSE(c.Dash(MoveDirection::Up, 7));
    EXPECT_EQ(c.Body()->Velocity(), (Engine::Vec2{-7, 0}));
    EXPECT_EQ(audio->Count(Audio::Dash), 1);

    c.Stop();
    EXPECT_TRUE(c.IsStopped());
    EXPECT_FLOAT_EQ(c.RenderAngle(), 90);
}

TEST_F(CharacterTest, AnOffGridCharacterIsRefused) {
    Character& c = Spawn({0, 0}, MoveDirection::Up);
    // 0.01 degrees off the quarter turn is refused. The refusal leaves the character standing, so
    // the second dash, 0.0005 off, is judged on its rotation and not on movement.
    c.Body()->SetRotation(89.99f);
    EXPECT_FALSE(c.Dash(MoveDirection::Right, 5));
    c.Body()->SetRotation(89.9995f);
    EXPECT_TRUE(c.Dash(MoveDirection::Right, 5));
}

TEST_F(CharacterTest, SettingTheIconShowsItsSpriteOnTheBodyAndTheTrail) {
    Character& c = Spawn({0, 0});
    std::vector<Engine::Sprite> icons;
    // Even indices are rectangles and odd ones circles, so icons 0 and 1, the two compared below,
    // differ in shape.
    for (int i = 0; i < 7; ++i) {
        icons.push_back(Engine::Sprite::Solid(i % 2 ? Engine::SolidShape::Circle : Engine::SolidShape::Rect));
    }
    c.SetIconSprites(icons);
    auto* renderer = c.GetObject().FindChild("Render")->GetComponent<Engine::SpriteRenderer>();
    auto* trail = c.GetObject().FindChild("Trail")->GetComponent<Engine::TrailRenderer>();
    // Setting the list is enough to show the current icon; no SetIconIndex call has been made yet.
    EXPECT_EQ(renderer->GetSprite(), icons[0]);
    c.SetIconIndex(static_cast<int>(Skin::Skeleton));
    EXPECT_EQ(c.IconIndex(), 1);
    EXPECT_EQ(renderer->GetSprite(), icons[1]);
    EXPECT_EQ(trail->Texture(), icons[1]);
}

TEST_F(CharacterTest, TheShieldLastsTheBoosterPlusTheSkinBonusInFixedSteps) {
    // The rig sets the same two values; together they give the 0.5 + 0.25 = 0.75 s that the step
    // count below is built on.
    boosters->shieldTime = 0.5;
    skins->shieldBonus = 0.25;
    Character& c = Spawn({0, 0});
    Engine::Object* shield = c.GetObject().FindChild("Shield");
    c.EnableShield();
    EXPECT_TRUE(c.IsShieldEnabled());
    EXPECT_TRUE(shield->ActiveSelf());

    // The single-precision sum of the steps reaches 0.75 after n steps.
    int n = 0;
    for (float sum = 0; sum < 0.75f; sum += kStep) ++n;
    // One step short of the end. If the second EnableShield restarted the timer, the single step
    // after it could not switch the shield off.
    Steps(n - 1);
    c.EnableShield();  // already on: the running timer is kept
    EXPECT_TRUE(c.IsShieldEnabled());
    Steps(1);
    EXPECT_FALSE(c.IsShieldEnabled());
    EXPECT_FALSE(shield->ActiveSelf());
    // A shield that runs out plays ProtectEnd, while one ended through DisableShield plays
    // ProtectBreak. The ShieldBrokenEffect appears on running out too.
    EXPECT_EQ(audio->Count(Audio::ProtectEnd), 1);
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 0);
    const auto& effects = manager.FindEntities<ShieldBrokenEffect>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0]->GetTransform().LocalPosition().z, -0.1f);
    // Waits on to show that the expired timer does not fire a second time.
    Steps(120);
    EXPECT_EQ(audio->Count(Audio::ProtectEnd), 1);
}

TEST_F(CharacterTest, ABrokenShieldPlaysProtectBreakAndItsTimerNeverFires) {
    Character& c = Spawn({0, 0});
    c.EnableShield();
    Steps(3);
    c.DisableShield();
    EXPECT_FALSE(c.IsShieldEnabled());
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    c.DisableShield();  // off: nothing
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    // Long enough for the first shield to have run out, had DisableShield left its timer pending.
    Steps(120);
    EXPECT_EQ(audio->Count(Audio::ProtectEnd), 0);
    // The key is free again: a new shield runs its own full time.
    c.EnableShield();
    EXPECT_TRUE(c.IsShieldEnabled());
}

TEST_F(CharacterTest, ConnectWeldsToTheEntityAndTellsItsCarrier) {
    Block& block = StickyBlock({3, 0});
    auto& carrier = block.GetObject().AddComponent<TestCarrier>();
    Character& c = Spawn({2, 0}, MoveDirection::Right);
    c.Connect(block);
    EXPECT_TRUE(c.IsConnected());
    // The joint lives on the block's object and points at the character's body, not the other way
    // round.
    auto* joint = block.GetObject().GetComponent<Engine::FixedJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->ConnectedBody(), c.Body());
    EXPECT_EQ(carrier.attached, 1);

    // Connecting again lets go of the first weld first.
    c.Connect(block);
    EXPECT_EQ(carrier.detached, 1);
    EXPECT_EQ(carrier.attached, 2);

    c.Disconnect();
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(carrier.detached, 2);
    // Without a weld there is nothing to release, so the carrier sees no extra detach and its
    // counts stay paired at 2 and 2.
    c.Disconnect();
    EXPECT_EQ(carrier.detached, 2);
}

TEST_F(CharacterTest, ACharacterThatDiesWhileWeldedLetsGo) {
    Block& block = StickyBlock({3, 0});
    auto& carrier = block.GetObject().AddComponent<TestCarrier>();
    Character& c = Spawn({2, 0}, MoveDirection::Right);
    c.Connect(block);
    ASSERT_TRUE(c.IsConnected());

    // The attempt fails: the character leaves the level.
    ASSERT_TRUE(state.Fail({}));
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(carrier.detached, 1);
    auto* joint = block.GetObject().GetComponent<Engine::FixedJoint2D>();
    // Letting go may remove the joint or leave it on the block without a connection; both count as
    // released.
    EXPECT_TRUE(joint == nullptr || !joint->IsConnected());

    // The revive's character (the same pooled object) is not welded back.
    characters.Push();
    ASSERT_EQ(characters.GetCharacter(), &c);
    // Steps the world so that a weld restored during an update would show as well.
    Steps(2);
    EXPECT_FALSE(c.IsConnected());
    joint = block.GetObject().GetComponent<Engine::FixedJoint2D>();
    EXPECT_TRUE(joint == nullptr || !joint->IsConnected());
}

TEST_F(CharacterTest, BeingAddedToALevelResetsTheCharacter) {
    Character& c = Spawn({0, 0});
    c.EnableShield();
    // The character leaves the level shielded and in mid-dash, so each of the checks after Push
    // would fail on state carried over by the pooled object.
    ASSERT_TRUE(c.Dash(MoveDirection::Right, 5));
    characters.Pop();
    EXPECT_FALSE(c.IsAlive());
    characters.Push();
    ASSERT_EQ(characters.GetCharacter(), &c);
    EXPECT_FALSE(c.IsShieldEnabled());
    EXPECT_FALSE(c.IsBlocked());
    EXPECT_TRUE(c.IsStopped());
    EXPECT_FLOAT_EQ(c.RenderAngle(), 90);
    EXPECT_TRUE(c.GetObject().FindChild("Trail")->ActiveSelf());
}

TEST_F(CharacterTest, TeleportingHidesAndShowsTheMotionEffects) {
    Character& c = Spawn({0, 0});
    Engine::Object* trail = c.GetObject().FindChild("Trail");
    Engine::Object* ghost = c.GetObject().FindChild("Ghost");
    c.BeginTeleporting();
    EXPECT_EQ(audio->Count(Audio::Teleport), 1);
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_FALSE(ghost->ActiveSelf());
    c.EndTeleporting();
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_TRUE(ghost->ActiveSelf());
}

TEST_F(CharacterTest, CreateEffectPlacesTheEffectLikeTheCharacterUnderItsParent) {
    Character& c = Spawn({3, 4}, MoveDirection::Up);
    LandingEffect* effect = c.CreateEffect<LandingEffect>(0.1f);
    ASSERT_NE(effect, nullptr);
    // The effect is a sibling of the character, not its child, so it does not follow when the
    // character moves on. It takes the character's x, y and rotation (90 for up), and the argument
    // appears as its z.
    EXPECT_EQ(effect->GetObject().Parent(), c.GetObject().Parent());
    EXPECT_EQ(effect->GetTransform().LocalPosition(), (Engine::Vec3{3, 4, 0.1f}));
    EXPECT_EQ(effect->GetTransform().LocalRotationZ(), 90.0f);
    EXPECT_EQ(effect->EntityManager(), &manager);
}

}  // namespace
}  // namespace Ruskel::Testing
