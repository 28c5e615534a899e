/*
 * Exercises the state manager's stack of inverse actions, the way an attempt ends and is revived,
 * and the hit rollback that builds on both. Tests push actions directly or through MoveBy, then
 * pop, fail, complete or revive, and look at the stack, the triggered and ended flags and the
 * character in play. The fixture's observer records outcomes by name, so their order can be
 * compared as one list. A successful revive needs a set order: the attempt fails,
 * characters.Push() puts a character in play, and then Revive() runs the kept rollback on that
 * character.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/state/dash_action.h"
#include "game/world/state/custom_action.h"
#include "game/world/state/empty_action.h"
#include "game/world/state/hit_rollback.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/state/rollback_action.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

class StateManagerTest : public LevelRig {
protected:
    StateManagerTest() {
        // Added in the constructor, so events holds the outcomes from the very start of a test,
        // and an empty list proves that nothing was reported.
        state.AddObserver({.Completed = [this] { events.push_back("Completed"); },
                            .Failed = [this] { events.push_back("Failed"); },
                            .Revived = [this] { events.push_back("Revived"); }});
    }
    std::vector<std::string> events;
};

TEST_F(StateManagerTest, APushThatDoesNothingChangesNothing) {
    EXPECT_FALSE(state.Push(std::make_shared<DashAction>(MoveDirection::Up)));  // no character
    // A null action is refused like one that cannot run: false comes back and neither the flag nor
    // the stack changes.
    EXPECT_FALSE(state.Push(nullptr));
    EXPECT_FALSE(state.IsTriggered());
    EXPECT_TRUE(state.Actions().empty());

    Character& c = Spawn({0, 0});
    // Dashing on the character itself bypasses the stack, so it is moving while the state is still
    // untriggered. That lets the refused push below be checked against a clean flag.
    ASSERT_TRUE(c.Dash(MoveDirection::Up, 5));
    EXPECT_FALSE(state.Push(std::make_shared<DashAction>(MoveDirection::Left)));  // moving: refused
    EXPECT_FALSE(state.IsTriggered());

    // An action that does nothing still counts once it is accepted: it sets the triggered flag and
    // leaves an entry, even while the character moves.
    EXPECT_TRUE(state.Push(std::make_shared<EmptyAction>()));
    EXPECT_TRUE(state.IsTriggered());
    // Clears the flag only; the entry pushed above stays, hence the size of 1 below.
    state.ResetTriggered();
    EXPECT_FALSE(state.IsTriggered());
    EXPECT_EQ(state.Actions().size(), 1u);
}

TEST_F(StateManagerTest, PopProcessesTheLastInverseOnce) {
    EXPECT_FALSE(state.Pop());
    int first = 0, second = 0;
    // The RollbackAction wrapper defers the lambda from Push to Pop: first is still 0 after its
    // own push and becomes 1 only when its entry is popped.
    state.Push(std::make_shared<RollbackAction>(std::make_shared<CustomAction>([&](IEntityManager&) -> ActionPtr {
        ++first;
        return nullptr;
    })));
    state.Push(std::make_shared<RollbackAction>(std::make_shared<CustomAction>([&](IEntityManager&) -> ActionPtr {
        ++second;
        return nullptr;
    })));
    // Last in, first out: this pop runs the second lambda and leaves the first untouched. Two
    // pushes allow exactly two successful pops, so what the lambdas return adds no entry, and the
    // third pop reports an empty stack.
    EXPECT_TRUE(state.Pop());
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(state.Pop());
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(state.Pop());
}

TEST_F(StateManagerTest, FailLeavesTheDeathEffectPopsTheCharacterAndEndsTheAttemptOnce) {
    Spawn({3, 2});
    // A living character is not enough for a revive; the attempt must have failed first.
    EXPECT_FALSE(state.Revive());
    int rollbacks = 0;
    // The callback is kept, not run: rollbacks reaches 1 is checked only after the revive below.
    ASSERT_TRUE(state.Fail([&] { ++rollbacks; }));
    EXPECT_TRUE(state.IsEnded());
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    const auto& deaths = manager.FindEntities<DeathEffect>();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]->GetTransform().LocalPosition(), (Engine::Vec3{3, 2, 0}));
    EXPECT_EQ(deaths[0]->GetObject().Parent(), view);

    // Adding 100 makes a wrongly accepted callback visible: if it replaced the first, the revive
    // would leave 100, and if both ran, 101, instead of the expected 1.
    EXPECT_FALSE(state.Fail([&] { rollbacks += 100; }));
    EXPECT_FALSE(state.Complete());
    EXPECT_EQ(events, (std::vector<std::string>{"Failed"}));
    EXPECT_EQ(manager.FindEntities<DeathEffect>().size(), 1u);

    // Fail took the character out of play, so one has to be put back before the revive.
    characters.Push();
    EXPECT_TRUE(state.Revive());
    EXPECT_EQ(rollbacks, 1);
    EXPECT_FALSE(state.IsEnded());
    EXPECT_EQ(events, (std::vector<std::string>{"Failed", "Revived"}));
    // The revive used up the failure, so a second one has nothing to act on.
    EXPECT_FALSE(state.Revive());
}

TEST_F(StateManagerTest, CompleteWinsOverALaterFail) {
    Spawn({0, 0});
    ASSERT_TRUE(state.Complete());
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    // Completing removes the character as failing does, but without a death effect.
    EXPECT_TRUE(manager.FindEntities<DeathEffect>().empty());
    EXPECT_FALSE(state.Fail({}));
    EXPECT_FALSE(state.Complete());
    EXPECT_EQ(events, (std::vector<std::string>{"Completed"}));
}

TEST_F(StateManagerTest, TheLatestFailsRollbackIsTheOneAReviveRuns) {
    Spawn({0, 0});
    std::vector<int> ran;
    ASSERT_TRUE(state.Fail([&] { ran.push_back(1); }));
    state.ResetState();  // a reset keeps the kept rollback but leaves the ended state
    EXPECT_FALSE(state.IsEnded());
    EXPECT_FALSE(state.Revive());
    // The first failure removed the character, so one goes back into play before the second.
    characters.Push();
    ASSERT_TRUE(state.Fail([&] { ran.push_back(2); }));
    characters.Push();
    ASSERT_TRUE(state.Revive());
    // The result {2} shows replacement; {1, 2} would mean that the callbacks pile up across
    // failures.
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST_F(StateManagerTest, ResetStateEmptiesTheStackAndClearsTheFlags) {
    Spawn({0, 0});
    state.Push(std::make_shared<EmptyAction>());
    // Together with the push above, this gives the reset all three things to clear: a stack entry,
    // the triggered flag and the ended flag.
    state.Complete();
    state.ResetState();
    EXPECT_TRUE(state.Actions().empty());
    EXPECT_FALSE(state.IsEnded());
    EXPECT_FALSE(state.IsTriggered());
}

// The hit rollback over the state manager, with moves made by hand (no physics needed).
class HitRollbackTest : public StateManagerTest {
protected:
    // A dash from the character's cell, then the character placed at `to` and stopped, as a wall would.
    void MoveBy(MoveDirection direction, Engine::Vec2 to) {
        // The dash goes through the state manager so that its inverse lands on the stack, which is
        // what a later rollback pops.
        ASSERT_TRUE(state.Push(std::make_shared<DashAction>(direction)));
        Character* c = characters.GetCharacter();
        // A dash is refused while the character moves, so without this stop a second MoveBy would
        // fail at its push.
        c->Stop();
        c->Body()->SetPosition(to);
    }
};

TEST_F(HitRollbackTest, TwoDashesThenAHitWhileMovingRevivesWhereTheSecondDashBegan) {
    Character& c = Spawn({0, 0}, MoveDirection::Down);
    MoveBy(MoveDirection::Right, {4, 0});
    MoveBy(MoveDirection::Up, {4, 3});
    // Called on the character and not pushed, so the newest entry is still the second dash's. The
    // rollback therefore leads to (4, 0), where that dash began, and not to (4, 3), where this one
    // did.
    ASSERT_TRUE(c.Dash(MoveDirection::Left, 5));  // moving when the hit comes
    HitRollback hit(c);
    EXPECT_FALSE(hit.WasStopped());
    ASSERT_TRUE(hit.Apply());
    EXPECT_EQ(events, (std::vector<std::string>{"Failed"}));

    characters.Push();
    ASSERT_TRUE(state.Revive());
    Character* now = characters.GetCharacter();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetTransform().LocalPosition(), (Engine::Vec3{4, 0, 0}));
    // The inverse restores the facing too: Right is what the first dash left behind before the
    // second turned the character Up.
    EXPECT_EQ(characters.Direction(), MoveDirection::Right);
    EXPECT_TRUE(now->IsStopped());
    EXPECT_EQ(state.Actions().size(), 1u);  // the first dash's inverse stays
    // The flag is cleared although an entry remains, so the revived attempt waits for a new move.
    EXPECT_FALSE(state.IsTriggered());
}

TEST_F(HitRollbackTest, AHitWhileStandingStillRevivesWhereTheCharacterDied) {
    Character& c = Spawn({0, 0});
    MoveBy(MoveDirection::Right, {4, 0});
    // The character is at rest, so the rollback pops nothing. The moving path would have undone
    // the dash, giving (0, 0) and an empty stack instead of (4, 0) and one entry.
    HitRollback hit(c);
    EXPECT_TRUE(hit.WasStopped());
    ASSERT_TRUE(hit.Apply());
    characters.Push();
    ASSERT_TRUE(state.Revive());
    EXPECT_EQ(characters.GetCharacter()->GetTransform().LocalPosition(), (Engine::Vec3{4, 0, 0}));
    EXPECT_EQ(state.Actions().size(), 1u);
}

TEST_F(HitRollbackTest, ASpikeHitWithAnEmptyStackStillStopsTheCharacter) {
    Character& c = Spawn({1, 1});
    // A direct dash leaves the stack empty, so the rollback finds nothing to pop and must stop the
    // character by itself.
    ASSERT_TRUE(c.Dash(MoveDirection::Up, 5));
    HitRollback hit(c, false);  // spikes always take the moving path
    ASSERT_TRUE(hit.Apply());
    characters.Push();
    ASSERT_TRUE(state.Revive());
    EXPECT_TRUE(characters.GetCharacter()->IsStopped());
}

TEST_F(HitRollbackTest, TheShieldTakesTheHitAndTheRollbackRunsAtOnce) {
    Character& c = Spawn({0, 0}, MoveDirection::Down);
    MoveBy(MoveDirection::Right, {4, 0});
    c.EnableShield();
    // The hit comes during this dash, which began at (4, 0); undoing it gives the position
    // expected below while the first dash's inverse is left alone.
    ASSERT_TRUE(state.Push(std::make_shared<DashAction>(MoveDirection::Up)));
    HitRollback hit(c);
    // True means that the hit had an effect, not that the attempt failed: here it only costs the
    // shield. The same character object stays in play, so neither characters.Push() nor Revive()
    // is needed.
    ASSERT_TRUE(hit.Apply());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(c.IsShieldEnabled());
    EXPECT_EQ(audio->Count(Audio::ProtectBreak), 1);
    EXPECT_EQ(characters.GetCharacter(), &c);
    EXPECT_EQ(c.GetTransform().LocalPosition(), (Engine::Vec3{4, 0, 0}));
    EXPECT_TRUE(c.IsStopped());
    EXPECT_FALSE(state.IsTriggered());

    // A second contact in the same step finds the shield down: the attempt fails.
    ASSERT_TRUE(HitRollback(c).Apply());
    EXPECT_EQ(events, (std::vector<std::string>{"Failed"}));
    // And a third does nothing more.
    EXPECT_FALSE(HitRollback(c).Apply());
}

TEST_F(HitRollbackTest, EveryRollbackerRunsInListOrder) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        Block& block = Wall({10.0f + static_cast<float>(i), 10});
        (void)block;
    }
    // Give the blocks Rollbackers after the fact: register them again through the manager.
    std::vector<Block*> blocks = manager.FindEntities<Block>();
    // blocks is a copy of the manager's list, so removing and adding entities in the loop cannot
    // disturb the iteration.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block* block = blocks[i];
        manager.RemoveEntity(*block);
        block->Resurrect();
        // i is captured by value, so each callback reports its own block's index; order is shared
        // by reference.
        block->GetObject().AddComponent<Rollbacker>().OnRollback([&order, i] { order.push_back(static_cast<int>(i)); });
        manager.AddEntity(*block);
    }
    const auto& rollbackers = manager.FindComponents<Rollbacker>();
    ASSERT_EQ(rollbackers.size(), 3u);
    Character& c = Spawn({0, 0});
    // Sets the triggered flag, so that the final check shows the run clearing it.
    state.Push(std::make_shared<EmptyAction>());
    HitRollback::Run(manager, c.IsStopped());
    ASSERT_EQ(order.size(), 3u);
    std::vector<int> expected;
    // The expected order is taken from the manager's own list by mapping each Rollbacker back to
    // its block's index, so the test does not assume that the list runs 0, 1, 2.
    for (Rollbacker* r : rollbackers) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i]->GetObject().GetComponent<Rollbacker>() == r) expected.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(state.IsTriggered());
}

TEST_F(HitRollbackTest, TheReviveStopsTheCharacterInPlayNotTheObjectThatWasHit) {
    Character& hitCharacter = Spawn({0, 0}, MoveDirection::Down);
    MoveBy(MoveDirection::Right, {4, 0});
    ASSERT_TRUE(hitCharacter.Dash(MoveDirection::Up, 5));
    ASSERT_TRUE(HitRollback(hitCharacter).Apply());

    // Before the revive, the pool hands the dead character's object out for something else...
    Character* other = pools.Create<Character>();
    // The premise of the test: the pool reuses the very object that was hit. With a different
    // object, a rollback holding on to the old pointer would go unnoticed.
    ASSERT_EQ(other, &hitCharacter);
    other->GetObject().SetActive(true);
    other->Body()->SetVelocity({0, 3});
    // ...so the revive's character is a new object.
    characters.Push();
    Character* revived = characters.GetCharacter();
    ASSERT_NE(revived, nullptr);
    ASSERT_NE(revived, other);
    // Set in motion on purpose, so that IsStopped after the revive can only come from the
    // rollback.
    revived->Body()->SetVelocity({2, 0});
    ASSERT_TRUE(state.Revive());
    EXPECT_TRUE(revived->IsStopped());
    EXPECT_EQ(revived->GetTransform().LocalPosition(), (Engine::Vec3{0, 0, 0}));  // where the dash began
    EXPECT_EQ(other->Body()->Velocity(), (Engine::Vec2{0, 3}));  // not touched
}

}  // namespace
}  // namespace Ruskel::Testing
