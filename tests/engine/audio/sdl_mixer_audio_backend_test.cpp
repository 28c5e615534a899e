/*
 * Runs the SDL mixer backend against WAV files generated in a temporary asset root, through
 * loading, path checks, music, sounds, muting and the silent fallback. The fixture writes two
 * shared clips before a test builds its backend, and Load turns the asynchronous load into a plain
 * clip by waiting on its task. Tests that check messages start their LogCapture before the backend
 * or call that should log. Results are read from the backend's own counters and flags, such as
 * PlayingSounds and DecodedBytes, so nothing has to be heard.
 */
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/audio/audio_test_support.h"

namespace Engine {
namespace {

using AudioTest::TempAssetRoot;
using AudioTest::WaitFor;
using AudioTest::WriteWav;

class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() {
        // Lengths are in seconds. The decoded-size bounds further down rely on theme being one
        // second long.
        WriteWav(root.Path() / "Audio" / "tap.wav", 2.0f);
        WriteWav(root.Path() / "Audio" / "theme.wav", 1.0f);
    }

    // Blocks until the load has finished. A failed wait is recorded but does not end the test, so
    // the last line hands back an invalid default clip instead of asking an unfinished task for
    // its result.
    AudioClip Load(AudioBackend& backend, const std::string& path) {
        Task<AudioClip> task = backend.LoadClipAsync(path);
        EXPECT_TRUE(WaitFor(task)) << path;
        return task.IsCompleted() ? task.Result() : AudioClip{};
    }

    // A fixture member, so the files outlive the backends, which are locals of the test bodies.
    TempAssetRoot root;
};

TEST_F(SdlMixerTest, OpensOnTheDummyDriverAndLoadsAGeneratedWav) {
    SdlMixerAudioBackend backend;
    // A silent backend hands out valid clips too, so without this check the rest could pass with
    // no device open.
    ASSERT_FALSE(backend.IsSilent());
    AudioClip tap = Load(backend, "Audio/tap");
    ASSERT_TRUE(tap.IsValid());
    EXPECT_EQ(backend.ClipPath(tap), "Audio/tap");
    EXPECT_EQ(backend.FindClip("Audio/tap"), tap);
    // theme.wav is on disk but not loaded yet, and FindClip answers only for clips that were
    // loaded.
    EXPECT_FALSE(backend.FindClip("Audio/theme").IsValid());
    // The same path again is the same clip.
    EXPECT_EQ(Load(backend, "Audio/tap"), tap);
    AudioClip theme = Load(backend, "Audio/theme");
    EXPECT_TRUE(theme.IsValid());
    EXPECT_NE(theme, tap);
}

TEST_F(SdlMixerTest, AMissingClipAnswersNone) {
    LogCapture log;
    SdlMixerAudioBackend backend;
    EXPECT_FALSE(Load(backend, "Audio/missing").IsValid());
    EXPECT_TRUE(log.Contains("Audio clip not found: Audio/missing"));
}

TEST_F(SdlMixerTest, AFileThatIsNotAudioAnswersNone) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the backend reads it.
    std::ofstream(root.Path() / "Audio" / "broken.wav") << "this is not a wave file";
    LogCapture log;
    SdlMixerAudioBackend backend;
    EXPECT_FALSE(Load(backend, "Audio/broken").IsValid());
    EXPECT_TRUE(log.Contains("Audio clip cannot be decoded: Audio/broken"));
}

class SdlMixerRejects : public SdlMixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SdlMixerRejects, PathsThatCouldLeaveTheAssetRoot) {
    LogCapture log;
    SdlMixerAudioBackend backend;
    EXPECT_FALSE(Load(backend, GetParam()).IsValid());
    EXPECT_TRUE(log.Contains("Audio clip path rejected"));
}

// The third path would resolve back to Audio/tap and is refused all the same: the form of the path
// decides, not where it ends up. The last two cover a backslash as separator and an empty segment.
INSTANTIATE_TEST_SUITE_P(Paths, SdlMixerRejects,
                         ::testing::Values("../Audio/tap", "/tmp/Audio/tap", "Audio/../Audio/tap", "", "Audio\\tap",
                                           "Audio//tap"));

TEST_F(SdlMixerTest, ALinkOutOfTheRootIsNotFollowed) {
    // Appending to the string, not joining with a slash, puts the file beside the root and not
    // inside it.
    std::filesystem::path elsewhere = root.Path().string() + "-outside.wav";
    WriteWav(elsewhere, 0.1f);
    // The link leads to a well-formed WAV, so a refusal cannot be put down to a missing or
    // undecodable file.
    std::filesystem::create_symlink(elsewhere, root.Path() / "Audio" / "escape.wav");
    LogCapture log;
    SdlMixerAudioBackend backend;
    EXPECT_FALSE(Load(backend, "Audio/escape").IsValid());
    // The file lies outside the root, so it is removed by hand. The check above is an EXPECT, so a
    // failure there still reaches this line.
    std::filesystem::remove(elsewhere);
}

TEST_F(SdlMixerTest, MusicLoopsAndMutingKeepsItPlaying) {
    SdlMixerAudioBackend backend;
    AudioClip theme = Load(backend, "Audio/theme");
    backend.PlayMusic(theme, 0.5f);
    EXPECT_EQ(backend.CurrentMusic(), theme);
    EXPECT_TRUE(backend.IsMusicPlaying());
    backend.SetMusicMuted(true);
    EXPECT_TRUE(backend.IsMusicMuted());
    EXPECT_TRUE(backend.IsMusicPlaying());  // volume 0, still running
    backend.SetMusicMuted(false);
    backend.PlayMusic(theme);  // restarts, no harm
    EXPECT_TRUE(backend.IsMusicPlaying());
    backend.StopMusic();
    EXPECT_FALSE(backend.IsMusicPlaying());
    EXPECT_FALSE(backend.CurrentMusic().IsValid());
    // Music is started again so that the none clip on the next line has something to stop.
    backend.PlayMusic(theme);
    backend.PlayMusic(AudioClip{});  // none: silence
    EXPECT_FALSE(backend.IsMusicPlaying());
    EXPECT_FALSE(backend.CurrentMusic().IsValid());
}

TEST_F(SdlMixerTest, NoClipIsDecodedBeforeItPlaysAsASound) {
    WriteWav(root.Path() / "Audio" / "track.wav", 30.0f);
    SdlMixerAudioBackend backend;
    AudioClip track = Load(backend, "Audio/track");
    AudioClip theme = Load(backend, "Audio/theme");
    ASSERT_TRUE(track.IsValid());
    ASSERT_TRUE(theme.IsValid());
    // 44100 frames x 2 channels x 2 bytes x 30 s is 5,292,000 bytes; loading alone must account
    // for none of it.
    EXPECT_EQ(backend.DecodedBytes(), 0u);  // decoded, the 30 s track alone would be 5 MB

    // Music streams from its file, however long.
    backend.PlayMusic(track, 0.7f);
    EXPECT_TRUE(backend.IsMusicPlaying());
    backend.SetMusicMuted(true);
    EXPECT_TRUE(backend.IsMusicPlaying());
    backend.PlayMusic(theme);
    EXPECT_TRUE(backend.IsMusicPlaying());
    EXPECT_EQ(backend.CurrentMusic(), theme);
    EXPECT_EQ(backend.DecodedBytes(), 0u);

    // A sound is decoded when it first plays, as the mixer's 44.1 kHz 16-bit stereo, and kept.
    const std::size_t second = 44100 * 2 * 2;
    backend.PlaySound(theme);
    EXPECT_EQ(backend.PlayingSounds(), 1);
    // One second is 176,400 bytes, so the bounds are 158,760 and 194,040. Mono or 8-bit data would
    // be half the size and fall outside them.
    EXPECT_GT(backend.DecodedBytes(), second * 9 / 10);
    EXPECT_LT(backend.DecodedBytes(), second * 11 / 10);
    const std::size_t afterFirst = backend.DecodedBytes();
    backend.PlaySound(theme);
    EXPECT_EQ(backend.PlayingSounds(), 2);
    // The second play adds a sound but no bytes: it reuses the samples decoded for the first.
    EXPECT_EQ(backend.DecodedBytes(), afterFirst);
}

TEST_F(SdlMixerTest, ClipsLoadedTogetherAllArrive) {
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("Audio/many_" + std::to_string(i));
        // Lengths run from 0.2 s to 0.75 s, so the loads do not all have the same amount of work.
        WriteWav(root.Path() / (paths.back() + ".wav"), 0.2f + 0.05f * static_cast<float>(i));
    }
    SdlMixerAudioBackend backend;
    std::vector<Task<AudioClip>> loads;
    // The loads are all started before the first is waited for, so several can be under way at
    // once.
    for (const std::string& path : paths) loads.push_back(backend.LoadClipAsync(path));
    for (std::size_t i = 0; i < loads.size(); ++i) {
        ASSERT_TRUE(WaitFor(loads[i])) << paths[i];
        ASSERT_TRUE(loads[i].Result().IsValid()) << paths[i];
        // Compares path by path, since a result delivered to the wrong task would still be a valid
        // clip.
        EXPECT_EQ(backend.ClipPath(loads[i].Result()), paths[i]);
    }
}

TEST_F(SdlMixerTest, SoundsOverlapAndMutingDropsThem) {
    SdlMixerAudioBackend backend;
    AudioClip tap = Load(backend, "Audio/tap");
    backend.PlaySound(tap, 0.8f);
    backend.PlaySound(tap, 0.2f);
    EXPECT_EQ(backend.PlayingSounds(), 2);
    for (int i = 0; i < 40; ++i) backend.PlaySound(tap);  // more than there are channels: the oldest give way
    // 42 sounds have been started by now, and the count stays at 15.
    EXPECT_EQ(backend.PlayingSounds(), 15);
    backend.SetSoundMuted(true);
    EXPECT_TRUE(backend.IsSoundMuted());
    int before = backend.PlayingSounds();
    backend.PlaySound(tap);
    // Not an equality, because a sound may run out between the two counts; the muted call must
    // just not add one.
    EXPECT_LE(backend.PlayingSounds(), before);
    // Neither the none clip nor an id that no load here returned may do harm; the calls pass by
    // returning.
    backend.PlaySound(AudioClip{});
    backend.PlaySound(AudioClip{12345});
}

TEST_F(SdlMixerTest, WithoutAUsableDriverItRunsSilent) {
    // The environment belongs to the whole process, so the driver setting is kept and put back for
    // the tests that run later.
    std::optional<std::string> saved;
    if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved = v;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    {
        SdlMixerAudioBackend backend;
        EXPECT_TRUE(backend.IsSilent());
        EXPECT_TRUE(log.Contains("Audio is unavailable"));
        Task<AudioClip> task = backend.LoadClipAsync("Audio/tap");
        // Checked without waiting, unlike in Load: a silent backend completes the task before it
        // returns it.
        ASSERT_TRUE(task.IsCompleted());  // nothing to decode
        AudioClip tap = task.Result();
        EXPECT_TRUE(tap.IsValid());
        // Whether the file exists is still checked, even though nothing could play it.
        EXPECT_FALSE(backend.LoadClipAsync("Audio/missing").Result().IsValid());
        backend.PlayMusic(tap);
        // The chosen music is remembered though it does not run, so CurrentMusic and
        // IsMusicPlaying differ here.
        EXPECT_EQ(backend.CurrentMusic(), tap);
        EXPECT_FALSE(backend.IsMusicPlaying());
        backend.SetMusicMuted(true);
        backend.PlaySound(tap);
        EXPECT_EQ(backend.PlayingSounds(), 0);
    }
    if (saved) {
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // With the driver setting restored a new backend opens normally: the failed attempt leaves
    // nothing behind that blocks it.
    SdlMixerAudioBackend again;
    EXPECT_FALSE(again.IsSilent());
}

TEST_F(SdlMixerTest, ASecondBackendStaysSilent) {
    SdlMixerAudioBackend first;
    LogCapture log;
    {
        // This scope ends the second backend while the first lives on. The checks after it show
        // that its destructor does not close the device under the first.
        SdlMixerAudioBackend second;
        EXPECT_TRUE(second.IsSilent());
        EXPECT_TRUE(log.Contains("another audio backend"));
    }
    EXPECT_FALSE(first.IsSilent());
    AudioClip tap = Load(first, "Audio/tap");
    first.PlaySound(tap);
    EXPECT_EQ(first.PlayingSounds(), 1);
}

TEST_F(SdlMixerTest, ALoadOutlivingItsBackendAnswersNone) {
    Task<AudioClip> task;
    {
        SdlMixerAudioBackend backend;
        task = backend.LoadClipAsync("Audio/tap");
    }
    // The task must complete even with its backend gone, or a caller waiting on it would hang; it
    // then answers none.
    ASSERT_TRUE(WaitFor(task));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result().IsValid());
}

}  // namespace
}  // namespace Engine
