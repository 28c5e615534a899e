// A shielded character that dashes into a hazard, in the level view as the level scene builds it, moved
// by a mouse swipe through the game's touch detector: the swipe goes on for a while after the hit, as a
// player's does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/world/input/touch_input_detector.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike_trap.h"
#include "tests/game/world/level/level_view_rig.h"
#include "tests/support/sdl_events.h"

namespace Ruskel::LevelViewTesting {
namespace {

class ShieldedHitTest : public LevelViewRig {
protected:
    ShieldedHitTest() {
        Engine::Input::Reset();
        Engine::Input::SetWindowSize(540, 960);
        MakeView(TestTuning(), {}, nullptr, std::make_shared<TouchInputDetector>());
    }
    ~ShieldedHitTest() override { Engine::Input::Reset(); }

    // One frame of one fixed step, the mouse's events of that frame first.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        Engine::Input::BeginFrame();
        for (const SDL_Event& e : events) Engine::Input::HandleEvent(e);
        Frames(1);
    }
    // A drag of `frames` frames, `dx` pixels a frame (negative: to the left), then the button goes up.
    void Drag(int dx, int frames) {
        int x = 270;
        Frame({TestSupport::MouseEvent(SDL_MOUSEBUTTONDOWN, x, 480)});
        for (int i = 0; i < frames; ++i) {
            x += dx;
            Frame({TestSupport::MouseEvent(SDL_MOUSEMOTION, x, 480)});
        }
        Frame({TestSupport::MouseEvent(SDL_MOUSEBUTTONUP, x, 480)});
    }
};

struct HazardCase {
    const char* kind;
    int distance;  // cells from the start to the hazard
    // The cells from the hazard's on (the row ends in a wall after them).
    std::vector<std::string> cells;
    // Makes the level's hazards lethal when they are not by themselves.
    std::function<void(IEntityManager&)> arm;
};

void ArmSpikeTraps(IEntityManager& manager) {
    for (SpikeTrap* trap : manager.FindEntities<SpikeTrap>()) trap->SetActivated(true);
}
void LightBalloons(IEntityManager& manager) {
    for (Balloon* balloon : manager.FindEntities<Balloon>()) balloon->SetLethality(true);
}

std::vector<HazardCase> Cases() {
    std::vector<HazardCase> cases;
    for (int distance : {1, 2, 4}) {
        cases.push_back({"spike tile", distance, {"^"}, {}});
        cases.push_back({"spike trap", distance, {".", "T1010", "."}, ArmSpikeTraps});  // spikes left of the base
        cases.push_back({"balloon", distance, {"B"}, LightBalloons});
        cases.push_back({"monster", distance, {"M"}, {}});
        cases.push_back({"roller", distance, {"R"}, {}});
    }
    return cases;
}

// The shield takes the hit and the rollback leaves the character on the cell its dash began from, safe,
// whether the hazard was one cell away or several, and although the swipe that made the dash goes on.
TEST_F(ShieldedHitTest, TheCharacterEndsSafeOnItsCellWhateverTheDistance) {
    for (const HazardCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.kind) + ", " + std::to_string(c.distance) + " cells away");
        std::vector<std::string> tokens = {"#", "S"};
        for (int i = 1; i < c.distance; ++i) tokens.push_back(".");
        tokens.insert(tokens.end(), c.cells.begin(), c.cells.end());
        tokens.insert(tokens.end(), {".", ".", "#"});
        std::string row, wall;
        for (const std::string& token : tokens) {
            row += token + " ";
            wall += "# ";
        }
        events.clear();
        ASSERT_TRUE(Load({wall, row, wall}));
        if (c.arm) c.arm(view->EntityManager());
        const int breaksBefore = Sounds(Audio::ProtectBreak);
        view->UseShield();
        ASSERT_TRUE(Hero() && Hero()->IsShieldEnabled());

        Drag(15, 24);  // 0.4 s to the right
        Frames(120);

        EXPECT_TRUE(events.empty()) << "first event: " << (events.empty() ? "" : events.front());
        EXPECT_EQ(view->GetState(), LevelView::State::Playing);
        EXPECT_EQ(Sounds(Audio::ProtectBreak), breaksBefore + 1) << "the shield took the hit";
        if (Hero() == nullptr) {
            ADD_FAILURE() << "no character in play";
            continue;
        }
        EXPECT_FALSE(Hero()->IsShieldEnabled());
        EXPECT_TRUE(Hero()->IsStopped());
        EXPECT_NEAR(HeroPosition().x, 1.0f, 1e-3f);
        EXPECT_NEAR(HeroPosition().y, 1.0f, 1e-3f);
    }
}

// Once that swipe has ended the next one moves the character as usual.
TEST_F(ShieldedHitTest, TheNextSwipeAfterTheHitMovesTheCharacter) {
    ASSERT_TRUE(Load({"# # # # # # #", "# . . S ^ . #", "# # # # # # #"}));
    view->UseShield();
    Drag(15, 24);
    Frames(30);
    ASSERT_NE(Hero(), nullptr);
    ASSERT_FALSE(Hero()->IsShieldEnabled());
    ASSERT_NEAR(HeroPosition().x, 3.0f, 1e-3f);

    Drag(-15, 3);
    Frames(30);
    EXPECT_NEAR(HeroPosition().x, 1.0f, 1e-3f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Ruskel::LevelViewTesting
