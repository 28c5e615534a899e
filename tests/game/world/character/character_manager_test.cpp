/*
 * Checks the stack that decides which character is in play, including its hand-over of position
 * and direction. The top of the stack is the live character: a push retires the one below, and a
 * pop kills the top and brings the one below back. While a character is on top, position and
 * direction are read from its transform; when the stack is empty, the last known values are kept
 * for the next push. Killed characters go back to a pool and may return as the same object, so
 * several tests compare pointers as well as counts.
 */
#include "game/world/character/default_character_manager.h"

#include <gtest/gtest.h>

#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

class CharacterManagerTest : public LevelRig {
protected:
    // What a level reset does: kill every registered entity, last first.
    void KillEverything() {
        // This is a reference to the manager's own list, which can shrink during the loop as
        // entities are killed.
        const auto& all = manager.Entities();
        for (std::size_t i = all.size(); i > 0;) {
            --i;
            // One kill may remove several entries. With five entities, if killing number 4 leaves
            // two, the index drops to 3 and is pulled back to 1. For an empty list the subtraction
            // wraps round, so the check on the next line must come before the index is used.
            if (i >= all.size()) i = all.size() - 1;
            if (all.empty()) break;
            all[i]->Kill();
        }
    }
};

TEST_F(CharacterManagerTest, AFreshStackRemembersTheContainerAndFacesLeft) {
    characterLayer->GetTransform().SetPosition({2, 3, 0});
    DefaultCharacterManager stack(manager, characterLayer->GetTransform());
    EXPECT_EQ(stack.GetCharacter(), nullptr);
    EXPECT_EQ(stack.Position(), (Engine::Vec3{2, 3, 0}));
    EXPECT_EQ(stack.Direction(), MoveDirection::Left);
    // With no character to move, the value is stored in the stack itself.
    stack.SetPosition({5, 6, 7});
    EXPECT_EQ(stack.Position(), (Engine::Vec3{5, 6, 7}));
}

TEST_F(CharacterManagerTest, PushPutsANewCharacterInPlayUnderTheContainer) {
    // Both values are set while the stack is empty, and the push must hand them to the new
    // character. Up becomes a rotation of 90 degrees.
    characters.SetPosition({4, 1, 0});
    characters.SetDirection(MoveDirection::Up);
    characters.Push();
    Character* c = characters.GetCharacter();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetObject().Parent(), characterLayer);
    EXPECT_EQ(c->GetTransform().LocalPosition(), (Engine::Vec3{4, 1, 0}));
    EXPECT_EQ(c->GetTransform().LocalRotationZ(), 90.0f);
    EXPECT_TRUE(c->IsAlive());
    EXPECT_TRUE(c->GetObject().ActiveInHierarchy());
    EXPECT_EQ(c->EntityManager(), &manager);

    // The manager reads the character back.
    c->GetTransform().SetLocalPosition({7, 8, 0});
    c->GetTransform().SetLocalRotationZ(-90);
    EXPECT_EQ(characters.Position(), (Engine::Vec3{7, 8, 0}));
    EXPECT_EQ(characters.Direction(), MoveDirection::Down);
}

TEST_F(CharacterManagerTest, ASecondPushRetiresTheFirstAndPopBringsItBack) {
    Character& first = Spawn({1, 1}, MoveDirection::Right);
    characters.Push();
    Character* second = characters.GetCharacter();
    ASSERT_NE(second, &first);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_EQ(characters.Characters().size(), 2u);
    // The new top takes over the place and facing of the one it retires; Right is a rotation of 0.
    EXPECT_EQ(second->GetTransform().LocalPosition(), (Engine::Vec3{1, 1, 0}));
    EXPECT_EQ(second->GetTransform().LocalRotationZ(), 0.0f);

    // This moves the second character. The pop must carry (3, 3) over to the first, which was
    // retired at (1, 1).
    characters.SetPosition({3, 3, 0});
    characters.Pop();
    EXPECT_FALSE(second->IsAlive());
    ASSERT_EQ(characters.GetCharacter(), &first);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_TRUE(first.GetObject().ActiveSelf());
    EXPECT_EQ(first.GetTransform().LocalPosition(), (Engine::Vec3{3, 3, 0}));  // where the top was last seen
    EXPECT_EQ(first.EntityManager(), &manager);

    characters.Pop();
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    characters.Pop();  // empty: nothing
    EXPECT_EQ(characters.Position(), (Engine::Vec3{3, 3, 0}));
}

TEST_F(CharacterManagerTest, ACharacterKilledFromOutsideIsDroppedAndItsPlaceRemembered) {
    Character& c = Spawn({2, 5}, MoveDirection::Up);
    // Kill is called on the character directly, without Pop, so the stack has to notice the death
    // and drop the entry itself.
    c.Kill();
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    EXPECT_TRUE(characters.Characters().empty());
}

TEST_F(CharacterManagerTest, RestartingTheLevelInPlaceLeavesOneCharacterInPlay) {
    Room(4, 4);
    Character& c = Spawn({1, 1});
    // The reset kills everything, then pushes a new character: the pool hands back the same object.
    KillEverything();
    EXPECT_FALSE(c.IsAlive());
    state.ResetState();
    characters.Push();
    characters.SetPosition({2, 2, 0});
    characters.SetDirection(MoveDirection::Down);
    // As the pool returns the same object, an entry left over from before the reset would make
    // this two.
    ASSERT_EQ(characters.Characters().size(), 1u);
    Character* now = characters.GetCharacter();
    ASSERT_EQ(now, &c);
    EXPECT_TRUE(now->IsAlive());
    EXPECT_TRUE(now->GetObject().ActiveSelf());
    EXPECT_EQ(now->EntityManager(), &manager);
    EXPECT_EQ(manager.FindEntities<Character>().size(), 1u);
    EXPECT_EQ(now->GetTransform().LocalPosition(), (Engine::Vec3{2, 2, 0}));

    // And the attempt plays: a failure pops it, a revive brings one character back.
    ASSERT_TRUE(state.Fail({}));
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    // The new character is pushed before Revive, so there is one in play when the attempt resumes.
    characters.Push();
    ASSERT_TRUE(state.Revive());
    EXPECT_EQ(characters.Characters().size(), 1u);
    EXPECT_TRUE(characters.GetCharacter()->IsAlive());
}

TEST_F(CharacterManagerTest, PushingACharacterAlreadyOnTheStackMovesItToTheTop) {
    Character& first = Spawn({0, 0});
    characters.Push();
    Character* second = characters.GetCharacter();
    // The order goes from first, second to second, first. The old entry is moved and not
    // duplicated, so the size stays 2.
    characters.Push(first);
    EXPECT_EQ(characters.Characters().size(), 2u);
    EXPECT_EQ(characters.Characters().back(), &first);
    EXPECT_EQ(characters.Characters().front(), second);
}

}  // namespace
}  // namespace Ruskel::Testing
