// A moving platform and the character welded to it, in the level view as the level scene builds it: the
// platform never carries its rider into a wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character_template.h"
#include "tests/game/world/level/level_view_rig.h"

namespace Ruskel::LevelViewTesting {
namespace {

class PlatformRiderTest : public LevelViewRig {
protected:
    // The world centres of the wall cells of the rows (top row first; the last row is y = 0).
    static std::vector<Engine::Vec2> WallCells(const std::vector<std::string>& rows) {
        std::vector<Engine::Vec2> cells;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::size_t column = 0, i = 0;
            const std::string& row = rows[r];
            while (i < row.size()) {
                while (i < row.size() && row[i] == ' ') ++i;
                const std::size_t begin = i;
                while (i < row.size() && row[i] != ' ') ++i;
                if (i == begin) break;
                if (row[begin] == '#')
                    cells.push_back({static_cast<float>(column), static_cast<float>(rows.size() - 1 - r)});
                ++column;
            }
        }
        return cells;
    }
    // Whether the character's body at `p` reaches into a wall cell (more than touching it).
    static bool InWall(Engine::Vec2 p, const std::vector<Engine::Vec2>& walls) {
        for (Engine::Vec2 c : walls) {
            const float dx = std::max(std::fabs(p.x - c.x) - 0.5f, 0.0f);
            const float dy = std::max(std::fabs(p.y - c.y) - 0.5f, 0.0f);
            if (dx * dx + dy * dy < (CharacterTemplate::kBodyRadius - 0.02f) * (CharacterTemplate::kBodyRadius - 0.02f)) return true;
        }
        return false;
    }
    // Runs one-step frames for `seconds`, failing when the character is ever inside a wall.
    void RunKeepingOutOfWalls(float seconds, const std::vector<Engine::Vec2>& walls) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Frames(1);
            ASSERT_NE(Hero(), nullptr);
            const Engine::Vec2 p = Hero()->Body()->Position();
            ASSERT_FALSE(InWall(p, walls)) << "inside a wall at (" << p.x << ", " << p.y << ") after " << i << " frames";
        }
    }
    void RunUntilSeconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kStep)) - frames_); }
    void Frames(int n) {
        LevelViewRig::Frames(n);
        frames_ += n;
    }

    int frames_ = 0;
};

// The platform patrols left under the start, turns at the left wall and runs back right under the wall
// cells of row 2: its rider is released on the last free cell, (2, 2), and stays there.
TEST_F(PlatformRiderTest, AStraightPlatformReleasesItsRiderBeforeAWall) {
    const std::vector<std::string> rows = {
        "# # # # # # # #",
        "# S . # # # # #",
        "# . . . . . P #",
        "# # # # # # # #",
    };
    ASSERT_TRUE(Load(rows));
    RunUntilSeconds(2.6f);
    Swipe(MoveDirection::Down);
    ASSERT_TRUE(RunUntil([&] { return Hero()->IsConnected(); }, 1));
    RunKeepingOutOfWalls(6, WallCells(rows));
    EXPECT_FALSE(Hero()->IsConnected());
    EXPECT_TRUE(Hero()->IsStopped());
    EXPECT_NEAR(HeroPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(HeroPosition().y, 2.0f, 1e-3f);
}

// An L-shaped platform (a 2 x 2 box) runs right with its rider welded to its leading face: the rider is
// released on the cell before the outer wall, and the platform, stopped by it, takes it back.
TEST_F(PlatformRiderTest, AnLShapedPlatformReleasesItsRiderBeforeTheOuterWall) {
    const std::vector<std::string> rows = {
        "# # # # # # # # #",
        "# . . . . . . . #",
        "# P . . . . . S #",
        "# P P . . . . . #",
        "# # # # # # # # #",
    };
    const std::vector<Engine::Vec2> walls = WallCells(rows);
    ASSERT_TRUE(Load(rows));
    RunUntilSeconds(1.0f);  // the platform turned at the left wall and runs right
    Swipe(MoveDirection::Left);
    ASSERT_TRUE(RunUntil([&] { return Hero()->IsConnected(); }, 1));
    for (int i = 0; i < 360 && Hero()->IsConnected(); ++i) {
        Frames(1);
        ASSERT_FALSE(InWall(Hero()->Body()->Position(), walls)) << "frame " << i;
    }
    ASSERT_FALSE(Hero()->IsConnected()) << "never released";
    EXPECT_TRUE(Hero()->IsStopped());
    EXPECT_NEAR(HeroPosition().x, 7.0f, 1e-3f);
    EXPECT_NEAR(HeroPosition().y, 2.0f, 1e-3f);
    RunKeepingOutOfWalls(6, walls);
}

}  // namespace
}  // namespace Ruskel::LevelViewTesting
