/*
 * Drives a RecordingAudioBackend and checks its call log, its music and mute state and its load
 * tasks. Loads complete at once unless manual loads are switched on; then the tasks stay pending
 * until the test completes them or the backend is destroyed. Lines turns the recorded calls into
 * text, so a whole sequence, order included, is compared in one step.
 */
#include "engine/audio/recording_audio_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace Engine {
namespace {

std::vector<std::string> Lines(const RecordingAudioBackend& backend) {
    std::vector<std::string> out;
    for (const auto& call : backend.Calls()) out.push_back(RecordingAudioBackend::Describe(call));
    return out;
}

TEST(RecordingAudioBackend, RecordsEveryCallWithPathAndVolume) {
    RecordingAudioBackend audio;
    AudioClip tap = audio.LoadClipAsync("Audio/tap").Result();
    AudioClip theme = audio.LoadClipAsync("Audio/theme").Result();
    ASSERT_TRUE(tap.IsValid());
    // A repeated load answers the same clip, yet it is recorded again: the list below has LoadClip
    // Audio/tap twice.
    EXPECT_EQ(audio.LoadClipAsync("Audio/tap").Result(), tap);
    EXPECT_EQ(audio.ClipPath(theme), "Audio/theme");
    EXPECT_EQ(audio.FindClip("Audio/theme"), theme);

    audio.PlayMusic(theme, 0.5f);
    audio.SetMusicMuted(true);
    audio.PlaySound(tap, 0.25f);
    audio.SetSoundMuted(true);
    audio.PlaySound(tap, 2);
    audio.PlaySound(AudioClip{});
    audio.StopMusic();
    // Calls are recorded even when they make no sound. The volume 2 is noted as 1, and so is the
    // play that gives no volume.
    EXPECT_EQ(Lines(audio), (std::vector<std::string>{
                                "LoadClip Audio/tap", "LoadClip Audio/theme", "LoadClip Audio/tap",
                                "PlayMusic Audio/theme 0.5", "SetMusicMuted true", "PlaySound Audio/tap 0.25",
                                "SetSoundMuted true", "PlaySound Audio/tap 1", "PlaySound none 1", "StopMusic"}));
    // Of the three plays only the first counts: the other two came after the mute, and the last
    // has no clip either.
    EXPECT_EQ(audio.AudibleSounds(), (std::vector<std::string>{"Audio/tap"}));
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_TRUE(audio.IsSoundMuted());
    EXPECT_FALSE(audio.CurrentMusic().IsValid());
    audio.ClearCalls();
    EXPECT_TRUE(audio.Calls().empty());
}

TEST(RecordingAudioBackend, MusicStateFollowsTheCalls) {
    RecordingAudioBackend audio;
    AudioClip theme = audio.LoadClipAsync("Audio/theme").Result();
    audio.SetMusicMuted(true);
    audio.PlayMusic(theme);
    EXPECT_EQ(audio.CurrentMusic(), theme);
    // The mute leaves the theme as the current music and only marks the call as not audible.
    EXPECT_FALSE(audio.Calls().back().audible);
    audio.PlayMusic(AudioClip{77});  // not a clip of this backend: silence
    EXPECT_FALSE(audio.CurrentMusic().IsValid());
}

TEST(RecordingAudioBackend, ManualLoadsWaitUntilCompleted) {
    RecordingAudioBackend audio;
    audio.SetManualLoads(true);
    Task<AudioClip> tap = audio.LoadClipAsync("Audio/tap");
    Task<AudioClip> theme = audio.LoadClipAsync("Audio/theme");
    Task<AudioClip> again = audio.LoadClipAsync("Audio/tap");
    EXPECT_EQ(audio.PendingLoads(), 3u);
    EXPECT_FALSE(tap.IsCompleted());
    EXPECT_FALSE(audio.FindClip("Audio/tap").IsValid());

    EXPECT_TRUE(audio.CompleteLoad("Audio/theme"));
    EXPECT_TRUE(theme.IsCompleted());
    EXPECT_FALSE(tap.IsCompleted());
    EXPECT_FALSE(audio.CompleteLoad("Audio/theme"));

    audio.CompleteLoads();
    EXPECT_EQ(audio.PendingLoads(), 0u);
    ASSERT_TRUE(tap.IsCompleted());
    EXPECT_TRUE(tap.Result().IsValid());
    // The two requests for Audio/tap waited separately (three pending loads for two paths) but end
    // with the same clip.
    EXPECT_EQ(again.Result(), tap.Result());
}

TEST(RecordingAudioBackend, FailedAndRejectedPathsAnswerNone) {
    LogCapture log;
    RecordingAudioBackend audio;
    audio.FailPath("Audio/missing");
    EXPECT_FALSE(audio.LoadClipAsync("Audio/missing").Result().IsValid());
    EXPECT_FALSE(audio.LoadClipAsync("../Audio/tap").Result().IsValid());
    EXPECT_TRUE(log.Contains("Audio clip not found: Audio/missing"));
    EXPECT_TRUE(log.Contains("Audio clip path rejected"));
    // Nothing is muted here, so the invalid clip alone keeps this play out of the audible list.
    audio.PlaySound(AudioClip{});
    EXPECT_TRUE(audio.AudibleSounds().empty());
}

TEST(RecordingAudioBackend, PendingLoadsAreAbandonedWithTheBackend) {
    // Declared outside the block so that it outlives the backend and can still be asked for its
    // state.
    Task<AudioClip> task;
    {
        RecordingAudioBackend audio;
        audio.SetManualLoads(true);
        task = audio.LoadClipAsync("Audio/tap");
    }
    EXPECT_TRUE(task.IsAbandoned());
}

}  // namespace
}  // namespace Engine
