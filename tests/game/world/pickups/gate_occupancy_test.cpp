// Doors and blink gates never hold the character inside them, on small levels of real physics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/door.h"
#include "tests/game/world/level/level_world_rig.h"

namespace {

using namespace LevelWorldTest;
using Ruskel::Character;
using Ruskel::MoveDirection;

// How the character gets back into the gate: the shield's immediate rollback, or the revive's.
enum class Back { Shield, Revive };

struct GateCase {
    const char* name;
    std::string token;  // "D" or "="
    Back back;
};

class GateOccupancyTest : public LevelWorldRig, public ::testing::WithParamInterface<GateCase> {
protected:
    // The character rests in the gate at (2, 1) (against the wall beyond it), dashes up out of it (the
    // gate closes behind it) into the spike at (2, 4), and is sent back to (2, 1), inside the closed gate.
    void SetUp() override {
        Parse(Grid({
            "# # # # #",  // y = 5
            "# . ^ . #",  // y = 4
            "# . . . #",
            "# . . . #",
            "# S " + GetParam().token + " # #",  // y = 1
            "# # # # #",  // y = 0
        }));
        Ruskel::StateObserver observer;
        observer.Failed = [this] { ++failed; };
        state.AddObserver(std::move(observer));
    }

    bool IsClosed() {
        if (!Live<Ruskel::Door>().empty()) return Live<Ruskel::Door>().front()->IsClosed();
        return Live<Ruskel::Blink>().front()->IsClosed();
    }
    Character* Current() { return characters.GetCharacter(); }
    Engine::Vec2 At() { return Current()->Body()->Position(); }
    bool Rests() { return Current() && Current()->IsStopped(); }

    int failed = 0;
};

TEST_P(GateOccupancyTest, ACharacterPutBackInsideAClosedGateOpensItAndCanLeave) {
    Character& character = PushCharacter(1, 1, MoveDirection::Up);
    if (GetParam().back == Back::Shield) character.EnableShield();
    ASSERT_TRUE(Dash(MoveDirection::Right));
    ASSERT_GT(StepUntil([&] { return Rests(); }, 60), 0);
    ASSERT_EQ(At(), Engine::Vec2(2, 1));  // in the gate, which stays open under it
    ASSERT_FALSE(IsClosed());

    ASSERT_TRUE(Dash(MoveDirection::Up));
    ASSERT_GT(StepUntil([&] { return IsClosed(); }, 60), 0) << "the gate never closed behind the character";
    if (GetParam().back == Back::Shield) {
        ASSERT_GT(StepUntil([&] { return !character.IsShieldEnabled(); }, 60), 0);
        EXPECT_EQ(failed, 0);
    } else {
        ASSERT_GT(StepUntil([&] { return failed == 1; }, 60), 0);
        ASSERT_EQ(Current(), nullptr);
        characters.Push();
        ASSERT_TRUE(state.Revive());
        ASSERT_NE(Current(), nullptr);
    }

    // Back where the dash began: in the gate, which opens and stays open while the character is in it.
    Step(3);
    EXPECT_FALSE(IsClosed());
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_FALSE(IsClosed()) << "step " << i;
        ASSERT_NEAR(At().x, 2.0f, 1e-3f) << "step " << i;
        ASSERT_NEAR(At().y, 1.0f, 1e-3f) << "step " << i;
    }

    // It can leave, and the gate closes behind it again.
    ASSERT_TRUE(Dash(MoveDirection::Left));
    ASSERT_GT(StepUntil([&] { return Rests(); }, 60), 0);
    EXPECT_NEAR(At().x, 1.0f, 1e-3f);
    EXPECT_NEAR(At().y, 1.0f, 1e-3f);
    EXPECT_TRUE(IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Gates, GateOccupancyTest,
                         ::testing::Values(GateCase{"DoorAfterShield", "D", Back::Shield},
                                           GateCase{"DoorAfterRevive", "D", Back::Revive},
                                           GateCase{"BlinkAfterShield", "=", Back::Shield},
                                           GateCase{"BlinkAfterRevive", "=", Back::Revive}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
