/*
 * Runs the state actions against the rig's entity manager and checks both their effect and what
 * Process answers. The answer is an action for the way back, or null when there was nothing to do,
 * and composites and the state's stack build on that difference. LoggedAction replaces real steps
 * where only the order of calls matters: it and its inverses write into one log owned by the
 * fixture. The other tests act on a block or a character of the rig.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/state/composite_action.h"
#include "game/world/state/custom_action.h"
#include "game/world/state/dash_action.h"
#include "game/world/state/empty_action.h"
#include "game/world/state/kill_action.h"
#include "game/world/state/pop_action.h"
#include "game/world/state/rollback_action.h"
#include "game/world/state/set_direction_action.h"
#include "game/world/state/set_position_action.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

// Writes its name into a shared log and answers an inverse that writes "undo <name>" (or nothing).
class LoggedAction : public IAction {
public:
    // Keeps a pointer to the log, which must therefore outlive this action and the inverses made
    // from it.
    LoggedAction(std::vector<std::string>& log, std::string name, bool doesSomething = true)
        : log_(&log), name_(std::move(name)), doesSomething_(doesSomething) {}
    ActionPtr Process(IEntityManager&) override {
        log_->push_back(name_);
        if (!doesSomething_) return nullptr;
        return std::make_shared<LoggedAction>(*log_, "undo " + name_);
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
    bool doesSomething_;
};

class ActionsTest : public LevelRig {
protected:
    std::vector<std::string> log;
    ActionPtr Logged(const std::string& name, bool doesSomething = true) {
        return std::make_shared<LoggedAction>(log, name, doesSomething);
    }
};

TEST_F(ActionsTest, EmptyActionAlwaysAnswersANewEmptyAction) {
    auto empty = std::make_shared<EmptyAction>();
    ActionPtr inverse = empty->Process(manager);
    ASSERT_NE(inverse, nullptr);
    EXPECT_NE(inverse, empty);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyAction>(inverse), nullptr);
}

TEST_F(ActionsTest, ACompositeUndoesItsStepsInReverseOrder) {
    CompositeAction composite{Logged("a"), Logged("b"), Logged("c")};
    ActionPtr inverse = composite.Process(manager);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(inverse, nullptr);
    // Cleared so that the second comparison sees the undo steps alone. They run last to first,
    // since a later step may build on an earlier one.
    log.clear();
    inverse->Process(manager);
    EXPECT_EQ(log, (std::vector<std::string>{"undo c", "undo b", "undo a"}));
}

TEST_F(ActionsTest, ACompositeWithOneEffectiveStepAnswersThatInverseAlone) {
    // A RollbackAction answers the action it holds, which lets the test choose the inverse. The
    // idle step answers null and the null step is skipped, so one inverse is left; it is compared
    // by pointer, as it must come back without a composite around it.
    auto onlyInverse = std::make_shared<EmptyAction>();
    CompositeAction composite{Logged("idle", false), std::make_shared<RollbackAction>(onlyInverse), nullptr};
    EXPECT_EQ(composite.Process(manager), onlyInverse);

    CompositeAction nothing{Logged("x", false), Logged("y", false)};
    // With no inverse to keep, the answer is null and not an empty composite, so a caller can tell
    // that nothing happened.
    EXPECT_EQ(nothing.Process(manager), nullptr);
    EXPECT_EQ(CompositeAction(std::vector<ActionPtr>{}).Process(manager), nullptr);
}

TEST_F(ActionsTest, PositionAndDirectionActionsNeedACharacter) {
    EXPECT_EQ(SetPositionAction({1, 2}).Process(manager), nullptr);
    EXPECT_EQ(SetDirectionAction(MoveDirection::Up).Process(manager), nullptr);

    Character& c = Spawn({0, 0}, MoveDirection::Down);
    ActionPtr a = SetPositionAction({3, 4}).Process(manager);
    // The EmptyAction restores no position, but being non-null it still marks the step as done.
    ASSERT_NE(std::dynamic_pointer_cast<EmptyAction>(a), nullptr);
    EXPECT_EQ(c.GetTransform().LocalPosition(), (Engine::Vec3{3, 4, 0}));
    ActionPtr b = SetDirectionAction(MoveDirection::Left).Process(manager);
    ASSERT_NE(std::dynamic_pointer_cast<EmptyAction>(b), nullptr);
    EXPECT_EQ(c.GetTransform().LocalRotationZ(), 180.0f);
    // The direction lives in two places, the character's rotation (180 degrees for Left) and
    // `characters`; the action has to change both.
    EXPECT_EQ(characters.Direction(), MoveDirection::Left);
}

TEST_F(ActionsTest, KillActionKillsOnce) {
    Block& block = Wall({5, 5});
    KillAction kill(block);
    EXPECT_NE(kill.Process(manager), nullptr);
    EXPECT_FALSE(block.IsAlive());
    // The second run finds the block dead and answers null, so a repeated kill leaves nothing to
    // undo.
    EXPECT_EQ(kill.Process(manager), nullptr);
}

TEST_F(ActionsTest, PopActionPopsItsStepCountAndAlwaysCounts) {
    // Push stores the inverse of what it is given. The wrapper makes the logged action itself that
    // inverse, so its name is written when it is popped and not when it is pushed.
    for (const char* name : {"1", "2", "3"}) ASSERT_TRUE(state.Push(std::make_shared<RollbackAction>(Logged(name))));
    EXPECT_NE(PopAction(2).Process(manager), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(state.Actions().size(), 1u);
    EXPECT_NE(PopAction(5).Process(manager), nullptr);  // more than there are: the rest is ignored
    EXPECT_TRUE(state.Actions().empty());
}

TEST_F(ActionsTest, RollbackActionHandsBackItsActionUnprocessed) {
    ActionPtr held = Logged("held");
    RollbackAction rollback(held);
    EXPECT_EQ(rollback.Process(manager), held);
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionsTest, CustomActionRunsItsFunctionOnTheManager) {
    IEntityManager* seen = nullptr;
    auto answer = std::make_shared<EmptyAction>();
    CustomAction custom([&](IEntityManager& m) -> ActionPtr {
        seen = &m;
        return answer;
    });
    EXPECT_EQ(custom.Process(manager), answer);
    EXPECT_EQ(seen, &manager);
    // A null answer from the function is passed on as it is.
    EXPECT_EQ(CustomAction([](IEntityManager&) -> ActionPtr { return nullptr; }).Process(manager), nullptr);
}

TEST_F(ActionsTest, ADashUndoesToWhereItBeganAndHowItFaced) {
    EXPECT_EQ(DashAction(MoveDirection::Right).Process(manager), nullptr);  // no character

    Character& c = Spawn({2, 3}, MoveDirection::Up);
    ActionPtr inverse = DashAction(MoveDirection::Right).Process(manager);
    ASSERT_NE(inverse, nullptr);
    // The velocity is set by Process itself, before a physics step has run.
    EXPECT_EQ(c.Body()->Velocity(), (Engine::Vec2{config.CharacterSpeed(), 0}));
    EXPECT_EQ(DashAction(MoveDirection::Left).Process(manager), nullptr);  // moving: refused

    Steps(5);
    // Makes sure that the character has left x = 2, or the undo below would have no distance to
    // restore.
    ASSERT_NE(c.GetTransform().LocalPosition().x, 2.0f);
    c.Stop();
    ActionPtr redo = inverse->Process(manager);
    EXPECT_NE(redo, nullptr);
    EXPECT_EQ(c.GetTransform().LocalPosition(), (Engine::Vec3{2, 3, 0}));
    EXPECT_EQ(characters.Direction(), MoveDirection::Up);
    // Up is 90 degrees: the undo brings back the body's rotation from before the dash, along with
    // the stored direction.
    EXPECT_EQ(c.Body()->Rotation(), 90.0f);
}

}  // namespace
}  // namespace Ruskel::Testing
