// The blink gate in whole levels played by the replay driver (level files as the game reads them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/world/replay/replay_driver.h"
#include "tests/game/world/test_tuning.h"

namespace Ruskel::Replay {
namespace {

ReplayResult Play(const std::vector<std::string>& rows, std::string_view swipes) {
    nlohmann::json level;
    level["layers"] = nlohmann::json::array({{{"tileset", "tileset"}, {"rows", rows}}});
    ReplayOptions options;
    options.tuning = WorldTesting::FixedTuning(20);
    return ReplayLevel("Blink.json", level.dump(), ParseSwipes(swipes), options);
}

// The gate closes behind the character (R); the character comes to rest beside it from below, along a
// route that never touches it (D, L). It reopens after its closing time: the swipe up at 4 s goes into
// the gate's cell, which the wall above ends.
TEST(BlinkLevelTest, ACharacterRestingBesideTheGateWithoutTouchingItDoesNotKeepItShut) {
    const ReplayResult result = Play({
                                         "# # # # # # #",
                                         "# S . = . . #",
                                         "# # # . . . #",
                                         "# # # # # # #",
                                     },
                                     "R D L U@4");
    ASSERT_EQ(result.swipes.size(), 4u);
    EXPECT_EQ(result.swipes[0].cell, (FileCell{6, 2}));
    EXPECT_EQ(result.swipes[1].cell, (FileCell{6, 3}));
    EXPECT_EQ(result.swipes[2].cell, (FileCell{4, 3}));
    EXPECT_EQ(result.swipes[3].result, SwipeResult::Accepted);
    EXPECT_EQ(result.swipes[3].cell, (FileCell{4, 2}));
}

}  // namespace
}  // namespace Ruskel::Replay
