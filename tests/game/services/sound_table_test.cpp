/*
 * Checks the table that maps sound ids to clips and volumes. One test proves that the ids form an
 * unbroken run from 0 to 28, and the other pins chosen paths and volumes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json_enum.h"
#include "game/common/audio_ids.h"
#include "game/services/sound_table.h"

namespace Ruskel {
namespace {

TEST(SoundTable, HoldsEveryGameSound) {
    const Ovra::AudioTable table = MakeSoundTable();
    // The size together with the loop below rules out both gaps and extra ids: 29 entries, and 0
    // to 28 are all found.
    ASSERT_EQ(table.size(), 29u);
    for (int id = 0; id <= 28; ++id) {
        const auto found = table.find(Ovra::AudioId(id));
        ASSERT_NE(found, table.end()) << id;
        EXPECT_TRUE(Engine::EnumToName(static_cast<Audio>(id), kAudioNames)) << id;
        EXPECT_EQ(found->second->Path().rfind("Audio/", 0), 0u) << id;
    }
    // Pinning a few numbers catches a sound inserted into the middle of the enum, which would
    // shift those after it.
    EXPECT_EQ(static_cast<int>(Audio::Tap), 0);
    EXPECT_EQ(static_cast<int>(Audio::ClaimGift), 25);
    EXPECT_EQ(static_cast<int>(Audio::GameMusic), 28);
}

TEST(SoundTable, SharedClipsAndQuieterSounds) {
    const Ovra::AudioTable table = MakeSoundTable();
    // `at` throws for a missing id, so there is no null entry to dereference.
    const auto info = [&](Audio id) { return table.at(id); };
    EXPECT_EQ(info(Audio::Revive)->Path(), info(Audio::Appear)->Path());
    EXPECT_EQ(info(Audio::ProtectBreak)->Volume(), 0.5f);
    for (const Audio id : {Audio::Balloon, Audio::Lose, Audio::Win, Audio::Star, Audio::Platform}) {
        // The comparison is exact, which works because both sides are the same float value with no
        // arithmetic in between.
        EXPECT_EQ(info(id)->Volume(), 0.4f) << static_cast<int>(id);
    }
    EXPECT_EQ(info(Audio::Tap)->Volume(), 1.0f);
    EXPECT_EQ(info(Audio::Star)->Path(), "Audio/sfx_get_star");
    EXPECT_EQ(info(Audio::RollerKilled)->Path(), "Audio/sfx_roller_break");
    EXPECT_EQ(info(Audio::MenuMusic)->Path(), "Audio/bgm_menu");
}

}  // namespace
}  // namespace Ruskel
