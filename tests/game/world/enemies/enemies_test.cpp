/*
 * Plays monsters and rollers against walls and characters in small levels, advanced by fixed
 * steps. A monster moves through its Patroller: it goes straight until a wall, waits, then
 * reverses and tells its observers. A roller stays still until a scan along the four directions
 * finds the character, then rolls that way, turns at walls into an open side and breaks when there
 * is none. The last group checks that the roller's quick scan gives the same answer as casting
 * each direction in full.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/world/effects/effect_kinds.h"
#include "game/world/enemies/monster.h"
#include "game/world/enemies/patroller.h"
#include "game/world/enemies/roller.h"
#include "game/world/templates/enemy_templates.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::Audio;
using Ruskel::Character;
using Ruskel::Monster;
using Ruskel::MoveDirection;
using Ruskel::Patroller;
using Ruskel::Roller;

// Half the monster's box: it stops flush, this far from the face it meets.
constexpr float kMonsterHalf = Ruskel::EnemyTemplates::kMonsterSize / 2;

class EnemiesTest : public LevelWorldRig {
protected:
    // The direction is set after Spawn, because adding a monster puts it back to its template
    // direction, Left. The observer comes last, so this first setting is not counted in turns.
    Monster& SpawnMonster(float x, float y, MoveDirection direction) {
        Monster& monster = Spawn<Monster>(x, y);
        monster.GetPatroller()->SetDirection(direction);
        turns = 0;
        monster.GetPatroller()->Observer().AddObserver({.OnDirectionChanged = [this] { ++turns; }});
        return monster;
    }

    // The observer keeps a reference to the counter, so the caller's variable must outlive the
    // last notification from the state.
    void CountFailures(int& failed) {
        Ruskel::StateObserver observer;
        observer.Failed = [&failed] { ++failed; };
        state.AddObserver(std::move(observer));
    }

    float X(const Ruskel::Entity& entity) const { return entity.GetTransform().Position().x; }

    int turns = 0;
};

TEST_F(EnemiesTest, MonsterTakesItsPatrolTuningWhenAdded) {
    Monster& monster = SpawnMonster(3, 0, MoveDirection::Left);
    EXPECT_FLOAT_EQ(monster.GetPatroller()->Speed(), config.MonsterSpeed());
    EXPECT_FLOAT_EQ(monster.GetPatroller()->TurningDuration(), config.MonsterTurningDuration());
    EXPECT_TRUE(monster.GetPatroller()->IsMoving());
}

TEST_F(EnemiesTest, PatrollerTurnsAtEachWallAfterItsWait) {
    Block(0, 0);
    Block(6, 0);
    Monster& monster = SpawnMonster(3, 0, MoveDirection::Left);
    Patroller& patroller = *monster.GetPatroller();

    // IsMoving turns false when the wall is found ahead, one physics step before the body has
    // arrived.
    ASSERT_GT(StepUntil([&] { return !patroller.IsMoving(); }), 0);
    Step();  // the last move, up to the wall, is made by the next physics step
    // Flush against the left wall (whose face is at x = 0.5): at 0.9, not a skin's width short.
    EXPECT_NEAR(X(monster), 0.9f, 1e-4f);
    // During the wait the patroller still has its old direction; the turn and its notification
    // come at the end of the wait, not on arrival.
    EXPECT_EQ(patroller.Direction(), MoveDirection::Left);
    EXPECT_EQ(turns, 0);

    // It waits MonsterTurningDuration (0.5 s: 30 steps), then reverses and tells its observers once.
    const int waited = 1 + StepUntil([&] { return patroller.IsMoving(); });
    EXPECT_GE(waited, 29);
    EXPECT_LE(waited, 31);
    EXPECT_EQ(patroller.Direction(), MoveDirection::Right);
    EXPECT_EQ(turns, 1);

    ASSERT_GT(StepUntil([&] { return !patroller.IsMoving(); }), 0);
    Step();
    // The right wall's face is at 5.5, and 5.5 - 0.4 = 5.1.
    EXPECT_NEAR(X(monster), 5.1f, 1e-4f);
    ASSERT_GT(StepUntil([&] { return patroller.IsMoving(); }), 0);
    EXPECT_EQ(patroller.Direction(), MoveDirection::Left);
    EXPECT_EQ(turns, 2);
    // Walls never stop a kinematic patroller by contact: it stayed between them.
    StepFor(2);
    EXPECT_GT(X(monster), 0.5f);
    EXPECT_LT(X(monster), 5.5f);
}

TEST_F(EnemiesTest, PatrollerStartingFlushTurnsAfterTheWaitOfItsFirstStep) {
    Block(0, 0);
    // Starts with its left side on the wall's face, at 0.5 + 0.4 = 0.9, so the first step has no
    // room to move and begins the wait at once.
    Monster& monster = SpawnMonster(0.5f + kMonsterHalf, 0, MoveDirection::Left);
    Step();
    EXPECT_FALSE(monster.GetPatroller()->IsMoving());
    EXPECT_NEAR(X(monster), 0.5f + kMonsterHalf, 1e-3f);
    // Slightly more than the 0.5 s wait and far less than two of them, so exactly one turn is
    // expected.
    StepFor(0.55f);
    EXPECT_TRUE(monster.GetPatroller()->IsMoving());
    EXPECT_EQ(monster.GetPatroller()->Direction(), MoveDirection::Right);
    EXPECT_EQ(turns, 1);
}

TEST_F(EnemiesTest, APooledPatrollerStartsInItsTemplateDirectionAgain) {
    Monster& monster = SpawnMonster(3, 0, MoveDirection::Up);
    monster.Kill();
    // Spawned directly, since SpawnMonster would set a direction of its own and hide what the pool
    // left behind.
    Monster& again = Spawn<Monster>(3, 0);
    ASSERT_EQ(&again, &monster);
    EXPECT_EQ(again.GetPatroller()->Direction(), MoveDirection::Left);
}

TEST_F(EnemiesTest, VerticalPatrolMeasuresItsColliderAlongY) {
    Block(0, 5);
    Monster& monster = SpawnMonster(0, 2, MoveDirection::Up);
    ASSERT_GT(StepUntil([&] { return !monster.GetPatroller()->IsMoving(); }), 0);
    Step();
    // The block's lower face is at 4.5, so the centre stops at 4.5 - 0.4 = 4.1.
    EXPECT_NEAR(monster.GetTransform().Position().y, 4.5f - kMonsterHalf, 1e-3f);
    EXPECT_NEAR(X(monster), 0.0f, 1e-4f);
}

TEST_F(EnemiesTest, MonsterReachingAStandingCharacterHitsItAndDies) {
    int failed = 0;
    CountFailures(failed);
    Character& character = PushCharacter(0, 0);
    Monster& monster = SpawnMonster(4, 0, MoveDirection::Left);
    // The character stands still, so the contact is made by the monster's movement alone.
    ASSERT_TRUE(character.IsStopped());

    ASSERT_GT(StepUntil([&] { return !monster.IsAlive(); }), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(audio->Count(Audio::MonsterDie), 1);
    EXPECT_EQ(Live<Ruskel::MonsterDeathEffect>().size(), 1u);
    EXPECT_TRUE(Live<Monster>().empty());
    EXPECT_EQ(characters.GetCharacter(), nullptr);  // the attempt failed: the character is gone
}

TEST_F(EnemiesTest, MonsterTouchedUnderTheShieldDiesAndTheDashIsUndone) {
    int failed = 0;
    CountFailures(failed);
    // Gives the dash a wall to end at, well beyond the monster.
    Block(12, 0);
    Character& character = PushCharacter(0, 0);
    character.EnableShield();
    Monster& monster = SpawnMonster(5, 0, MoveDirection::Left);
    ASSERT_TRUE(Dash(MoveDirection::Right));

    ASSERT_GT(StepUntil([&] { return !monster.IsAlive(); }), 0);
    Step();
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(character.IsShieldEnabled());
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    EXPECT_EQ(audio->Count(Audio::MonsterDie), 1);
    ASSERT_EQ(characters.GetCharacter(), &character);
    EXPECT_TRUE(character.IsStopped());
    // Back at the cell where the dash began, not at the place where the two met. The shield is
    // spent on the hit, so the attempt does not fail.
    EXPECT_NEAR(character.Body()->Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(character.Body()->Position().y, 0.0f, 1e-3f);
}

TEST_F(EnemiesTest, RollerWaitsBehindAWallAndStartsWhenTheCharacterComesIntoSight) {
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(4, 0);
    // Stands between the two on the row, so the ray to the right ends at the wall before it
    // reaches the character at 4.
    Block(2, 0);
    Step(5);
    EXPECT_FALSE(roller.IsDetected());
    EXPECT_NEAR(X(roller), 0.0f, 1e-5f);
    EXPECT_EQ(audio->Count(Audio::RollerActivated), 0);

    // The column above the roller is free, so the same character is now seen upwards.
    characters.SetPosition({0, 4, 0});
    Step();
    EXPECT_TRUE(roller.IsDetected());
    EXPECT_EQ(roller.Direction(), MoveDirection::Up);
    EXPECT_EQ(audio->Count(Audio::RollerActivated), 1);

    // It keeps chasing after the character has left the line.
    characters.SetPosition({8, 8, 0});
    // At (8, 8) the character is on neither the roller's row nor its column; further movement can
    // only come from the direction already taken.
    const float y = roller.GetTransform().Position().y;
    Step(10);
    // Ten steps are a sixth of a second, so the roller must be faster than 3 units a second.
    EXPECT_GT(roller.GetTransform().Position().y, y + 0.5f);
    EXPECT_EQ(audio->Count(Audio::RollerActivated), 1);
}

TEST_F(EnemiesTest, RollerTurnsIntoTheFirstOpeningAtAWall) {
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(6, 0);
    Step();
    ASSERT_EQ(roller.Direction(), MoveDirection::Right);
    // Moved away after the roller has chosen Right, so that neither opening holds the character.
    // The wall also has to come after that choice: at 3 it would have hidden the character at 6.
    characters.SetPosition({-8, 9, 0});
    Block(3, 0);

    ASSERT_GT(StepUntil([&] { return roller.Direction() != MoveDirection::Right; }, 120), 0);
    EXPECT_EQ(roller.Direction(), MoveDirection::Up);  // up and down are open: Up comes first
    EXPECT_TRUE(roller.SpinsPositive());                // Right to Up is a quarter turn counter-clockwise
    Step();
    EXPECT_NEAR(roller.Size(), 2 * Ruskel::EnemyTemplates::kRollerRadius, 1e-4f);
    // The wall's near face is at 2.5, and the roller rests against it with its centre one radius
    // short.
    EXPECT_NEAR(X(roller), 2.5f - roller.Size() / 2, 1e-3f);
    EXPECT_TRUE(roller.IsAlive());
}

TEST_F(EnemiesTest, RollerCountsASideCellHoldingTheCharacterAsOpen) {
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(6, 0);
    Step();
    ASSERT_EQ(roller.Direction(), MoveDirection::Right);
    // The character sits in the cell below the turning place and a block closes the one above.
    // Were the character treated as a wall, this would be a dead end and the roller would break
    // instead of turning.
    characters.SetPosition({2, -1, 0});
    Block(3, 0);
    Block(2, 1);

    ASSERT_GT(StepUntil([&] { return roller.Direction() != MoveDirection::Right; }, 120), 0);
    EXPECT_EQ(roller.Direction(), MoveDirection::Down);
    // Right to Down is a clockwise quarter turn, so the spin is negative.
    EXPECT_FALSE(roller.SpinsPositive());
}

TEST_F(EnemiesTest, RollerBreaksInADeadEnd) {
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(6, 0);
    Step();
    characters.SetPosition({-8, 9, 0});
    Block(3, 0);
    // With the wall ahead and both sides closed only the way back is left, and the roller breaks
    // rather than take it.
    Block(2, 1);
    Block(2, -1);

    ASSERT_GT(StepUntil([&] { return !roller.IsAlive(); }, 120), 0);
    EXPECT_TRUE(roller.IsBlocked());
    EXPECT_EQ(audio->Count(Audio::RollerKilled), 1);
    EXPECT_EQ(Live<Ruskel::RollerBreakEffect>().size(), 1u);
    EXPECT_TRUE(Live<Roller>().empty());
}

TEST_F(EnemiesTest, RollerRollsOnIntoTheCharacterAndBreaksOnIt) {
    int failed = 0;
    CountFailures(failed);
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(4, 0);
    // No wall is involved: the contact itself fails the attempt and breaks the roller.
    ASSERT_GT(StepUntil([&] { return !roller.IsAlive(); }, 120), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(audio->Count(Audio::RollerKilled), 1);
    EXPECT_EQ(Live<Ruskel::RollerBreakEffect>().size(), 1u);
}

TEST_F(EnemiesTest, RollerSpinsItsPictureWhileItRolls) {
    Roller& roller = Spawn<Roller>(0, 0);
    PushCharacter(6, 0);
    Engine::Object* render = roller.GetObject().FindChild("Render");
    ASSERT_NE(render, nullptr);
    // At 60 steps a second this comes to 18 degrees. The first step counts in full, so the roller
    // must see the character and start rolling within that same step.
    Step(3);
    // 360 degrees a second for three steps.
    EXPECT_NEAR(render->GetTransform().LocalRotationZ(), 3 * 360.0f * kStep, 1e-3f);
}

// A roller passes over a direction whose ray misses every character's body without casting it: its scan
// must answer what four full casts answer, also when the character lies on the ray's line behind a wall,
// grazes the line with the edge of its circle (radius 0.45) or sits just beside it, carries its shield,
// has just been moved (its body follows at the next step), or when an older character sits retired on
// the line.
struct RollerSightCase {
    // Used as the suffix of the test's name, so gtest needs it to be unique and free of spaces.
    const char* name;
    Engine::Vec2 character;
    // Empty when no direction shows the character.
    std::optional<MoveDirection> seen;  // what the full casts answer
    std::vector<Engine::Vec2> walls = {};
    bool shield = false;
    std::optional<Engine::Vec2> movedTo = std::nullopt;  // the character moved there after the step
    std::optional<Engine::Vec2> retired = std::nullopt;  // a first character, retired, left there
};

class RollerSightTest : public EnemiesTest, public testing::WithParamInterface<RollerSightCase> {};

TEST_P(RollerSightTest, ScanAnswersWhatTheFullCastsAnswer) {
    const RollerSightCase& c = GetParam();
    Roller& roller = Spawn<Roller>(0, 0);
    for (Engine::Vec2 wall : c.walls) Block(wall.x, wall.y);
    // Pushed before the real one: the second push retires this first character, which must not be
    // reported as seen.
    if (c.retired) PushCharacter(c.retired->x, c.retired->y);
    Character& character = PushCharacter(c.character.x, c.character.y);
    if (c.shield) character.EnableShield();
    // Brings the bodies to their places. A move made after it is not yet known to physics, so the
    // casts still answer for the old position.
    Step();
    if (c.movedTo) characters.SetPosition({c.movedTo->x, c.movedTo->y, 0});

    // Asks one direction at a time in the order Left, Right, Up, Down and keeps the first hit.
    // Comparing it with the table and then with Scan tells a wrong expectation apart from a wrong
    // shortcut.
    std::optional<MoveDirection> full;
    for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down}) {
        if (roller.ScanDirection(d)) {
            full = d;
            break;
        }
    }
    EXPECT_EQ(full, c.seen);
    EXPECT_EQ(roller.Scan(), full);
}

// The grazing cases lie on either side of the 0.45 radius: a centre 0.44 off the line still
// touches it, one at 0.46 does not. In the two moved cases the expected answer belongs to the
// place before the move, so a character put onto the row is not seen yet and one taken off it
// still is.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollerSightTest,
    testing::Values(
        RollerSightCase{"InSightOnTheRight", {5, 0}, MoveDirection::Right},
        RollerSightCase{"InSightFarBelow", {0, -40}, MoveDirection::Down},
        RollerSightCase{"BehindAWallOnItsRow", {5, 0}, std::nullopt, {{2, 0}}},
        RollerSightCase{"BehindAWallShielded", {5, 0}, std::nullopt, {{2, 0}}, true},
        RollerSightCase{"InSightShielded", {-3, 0}, MoveDirection::Left, {}, true},
        RollerSightCase{"GrazingTheRowFromAbove", {4, 0.44f}, MoveDirection::Right},
        RollerSightCase{"GrazingTheColumnFromTheLeft", {-0.44f, 3}, MoveDirection::Up},
        RollerSightCase{"JustBesideTheRow", {4, 0.46f}, std::nullopt},
        RollerSightCase{"BesideTheRow", {4, 1}, std::nullopt},
        RollerSightCase{"Diagonal", {3, 3}, std::nullopt},
        RollerSightCase{"MovedOntoTheRowNotYetStepped", {6, 2}, std::nullopt, {}, false, Engine::Vec2{6, 0}},
        RollerSightCase{"MovedOffTheRowNotYetStepped", {6, 0}, MoveDirection::Right, {}, false, Engine::Vec2{6, 2}},
        RollerSightCase{"InSightWithARetiredOneOnTheRow", {0, 5}, MoveDirection::Up, {}, false, std::nullopt,
                        Engine::Vec2{-4, 0}},
        RollerSightCase{"OutOfSightWithARetiredOneOnTheRow", {2, 2}, std::nullopt, {}, false, std::nullopt,
                        Engine::Vec2{-4, 0}}),
    [](const testing::TestParamInfo<RollerSightCase>& info) { return std::string(info.param.name); });

TEST_F(EnemiesTest, ARollerThatHasNotSeenTheCharacterNeitherMovesNorSpins) {
    Roller& roller = Spawn<Roller>(0, 0);
    // No character was pushed, so each scan comes back empty and the roller must stay idle.
    Step(5);
    EXPECT_FALSE(roller.IsDetected());
    EXPECT_FLOAT_EQ(roller.GetObject().FindChild("Render")->GetTransform().LocalRotationZ(), 0.0f);
}

}  // namespace
