// A saved game that cannot be read: the game starts afresh, and the menu tells the player so once,
// naming where the old file was kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> KeptFiles(const fs::path& folder) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

constexpr const char* kNotice = "Canvas/InfoDialog/Layer/Content";

TEST(DamagedSaveNotice, TheMenuSaysOnceThatTheSavedProgressCouldNotBeRead) {
    Testing::GameRig rig;
    const fs::path prefs = rig.profile.PrefsPath();
    fs::create_directories(prefs.parent_path());
    std::ofstream(prefs, std::ios::binary) << std::string(4096, '\x5a');

    ASSERT_TRUE(rig.StartGame(0));
    const std::vector<fs::path> kept = KeptFiles(prefs.parent_path());
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_TRUE(rig.Harness().IsShown(kNotice));
    const std::string notice = rig.Harness().Text(kNotice);
    EXPECT_NE(notice.find("saved progress could not be read"), std::string::npos) << notice;
    EXPECT_NE(notice.find(kept[0].string()), std::string::npos) << notice;

    // The next start finds the fresh file: nothing to tell.
    ASSERT_TRUE(rig.Harness().Tap("Canvas/InfoDialog/Layer/Ok"));
    rig.Harness().Advance(0.3);
    ASSERT_TRUE(rig.Restart());
    rig.Harness().Advance(0.3);
    EXPECT_FALSE(rig.Harness().IsShown(kNotice));
}

TEST(DamagedSaveNotice, ASoundSaveGetsNoNotice) {
    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(0));
    rig.Harness().Advance(0.3);
    EXPECT_FALSE(rig.Harness().IsShown(kNotice));
}

}  // namespace
}  // namespace Ruskel
