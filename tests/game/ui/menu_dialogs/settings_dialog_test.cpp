/*
 * Drives the settings dialog inside a started game. The fixture boots the game and opens the
 * dialog through the menu's button; the tests then tap its switches and compare the logged click,
 * the audio manager's state and the On/Off marks, which have to agree. Sounds are judged by
 * whether they could be heard, not merely by whether they were requested. The closing check starts
 * its own games, since it has to press while the dialog is still opening.
 */
#include "game/ui/menu_dialogs/settings_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/recording_audio_backend.h"
#include "framework/audio/audio_manager.h"
#include "framework/service_locator.h"
#include "tests/game/ui/game_rig.h"
#include "tests/game/ui/opening_presses.h"

namespace Ruskel {
namespace {

constexpr const char* kDialog = "Canvas/SettingsDialog/Layer/";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.StartGame(0));
        audio = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
        ASSERT_TRUE(rig.Harness().Tap("Canvas/Settings"));
        // Outlasts the 0.25 s opening, so the tests' taps meet an open dialog.
        rig.Harness().Advance(0.3);
    }
    // The tap sounds played so far that could be heard.
    int HeardTaps() {
        int n = 0;
        for (const auto& call : rig.audio->Calls())
            if (call.kind == Engine::RecordingAudioBackend::CallKind::PlaySound && call.path == "Audio/sfx_tap" && call.audible) ++n;
        return n;
    }
    Testing::GameRig rig;
    // Shared ownership: while this is held, the service outlives its registration, so a test that
    // restarts the game has to let go of it first.
    std::shared_ptr<Ovra::IAudioManager> audio;
};

TEST_F(SettingsTest, ShowsTheVersionAndTheSwitches) {
    EXPECT_EQ(rig.analytics->Clicks().back(), "settings");
    EXPECT_EQ(rig.analytics->screens.back(), "settings_dialog");
    EXPECT_EQ(rig.Harness().Text(std::string(kDialog) + "Version"), "v1.0.0.1");
    EXPECT_TRUE(rig.Harness().IsShown(std::string(kDialog) + "Sound/On"));
    EXPECT_FALSE(rig.Harness().IsShown(std::string(kDialog) + "Sound/Off"));
    EXPECT_TRUE(rig.Harness().IsShown(std::string(kDialog) + "Music/On"));
}

TEST_F(SettingsTest, SwitchingSoundOffIsSilentAndSwitchingItOnIsHeard) {
    // The recording reaches back to the game's start, so only the difference from this count means
    // anything.
    const int heard = HeardTaps();
    ASSERT_TRUE(rig.Harness().Tap(std::string(kDialog) + "Sound"));
    EXPECT_EQ(rig.analytics->Clicks().back(), "sound_off");
    EXPECT_FALSE(audio->IsSoundEnabled());
    // The new state applies before the tap sound: the press that switches sound off is already
    // silent, and the one that switches it on is already heard, hence heard + 1 below.
    EXPECT_EQ(HeardTaps(), heard);
    EXPECT_TRUE(rig.Harness().IsShown(std::string(kDialog) + "Sound/Off"));
    ASSERT_TRUE(rig.Harness().Tap(std::string(kDialog) + "Sound"));
    EXPECT_EQ(rig.analytics->Clicks().back(), "sound_on");
    EXPECT_TRUE(audio->IsSoundEnabled());
    EXPECT_EQ(HeardTaps(), heard + 1);

    ASSERT_TRUE(rig.Harness().Tap(std::string(kDialog) + "Music"));
    EXPECT_EQ(rig.analytics->Clicks().back(), "music_off");
    EXPECT_FALSE(audio->IsMusicEnabled());
    EXPECT_TRUE(rig.Harness().IsShown(std::string(kDialog) + "Music/Off"));
}

TEST_F(SettingsTest, TheSwitchesAreKeptAcrossRuns) {
    ASSERT_TRUE(rig.Harness().Tap(std::string(kDialog) + "Music"));
    audio.reset();  // the first run's service goes with its run
    ASSERT_TRUE(rig.Restart());
    // Resolved anew, because the restarted game has its own service. Sound is read as well, to
    // show that only the switch that was pressed was stored as off.
    EXPECT_FALSE(Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>()->IsMusicEnabled());
    EXPECT_TRUE(Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>()->IsSoundEnabled());
}

TEST(SettingsOpening, TheCloseButtonAndTheBackdropActOnlyOnceOpen) {
    Testing::ExpectClosePressesOnlyOnceOpen("Canvas/Settings", "Canvas/SettingsDialog");
}

}  // namespace
}  // namespace Ruskel
