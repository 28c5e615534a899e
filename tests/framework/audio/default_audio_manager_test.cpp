/*
 * Runs the audio manager against a recording backend and a key-value store, and checks what is
 * heard and what is saved. Initialize reads the stored record and loads the clips, and play
 * requests are dropped until the loads have ended. From then on a play reaches the backend with
 * its table volume times the stored volume, while the music and sound switches mute the sources
 * and are saved when they change. A separate mute lies over the switches and is never stored.
 * Managers made from one Fixture share its store and backend, which lets a test imitate a restart.
 */
#include "framework/audio/default_audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/tasks/completed_task.h"
#include "tests/support/temp_dir.h"

namespace Ovra {
namespace {

using Engine::RecordingAudioBackend;

// The data service's contract over a real SQLite store.
class StoreDataManager final : public IDataManager {
public:
    explicit StoreDataManager(std::string path) : store(std::move(path)) {}
    std::optional<std::string> GetText(std::string_view key) override {
        auto text = store.Get(key);
        // An empty text reads as no value, so a missing record and an empty one look the same to
        // the caller.
        if (text && text->empty()) return std::nullopt;
        return text;
    }
    void SetText(std::string_view key, std::string_view text) override {
        // Counts every write, even one that stores the same text again, which comparing the stored
        // text could not reveal.
        ++writes;
        store.Set(key, text);
    }
    std::string KeepAside(std::string_view key) override { return store.MoveAside(key); }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    Engine::PreferenceStore store;
    int writes = 0;
};

enum class Sound { Tap = 0, Appear = 1, Balloon = 2, Revive = 3, MenuMusic = 4, GameMusic = 5 };

AudioTable Table() {
    // Each id gets its own AudioInfo, even the two with the same path, so a shared load has to
    // come from comparing paths and not pointers. The volumes 0.4 and 0.5 make it visible that the
    // table volume is applied.
    auto info = [](std::string path, float volume) { return std::make_shared<AudioInfo>(std::move(path), volume); };
    return {
        {Sound::Tap, info("Audio/sfx_tap", 1)},
        {Sound::Appear, info("Audio/sfx_appear", 1)},
        {Sound::Balloon, info("Audio/sfx_balloon", 0.4f)},
        {Sound::Revive, info("Audio/sfx_appear", 1)},
        {Sound::MenuMusic, info("Audio/bgm_menu", 1)},
        {Sound::GameMusic, info("Audio/bgm_game", 0.5f)},
    };
}

struct Fixture {
    // SQLite gives each ":memory:" connection its own empty database, so fixtures do not see each
    // other's records unless they are given the same file path.
    explicit Fixture(std::string path = ":memory:") : data(std::make_shared<StoreDataManager>(std::move(path))) {}

    std::shared_ptr<DefaultAudioManager> Make() {
        // Each call builds a new manager on the same data and backend: settings come back through
        // the store, and the recorded calls carry on in one list.
        return std::make_shared<DefaultAudioManager>(data, Table(), backend);
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        for (const auto& call : backend->Calls()) {
            // Loads are left out so that the expected lists do not depend on the clips in the
            // table; Loads() counts them instead.
            if (call.kind != RecordingAudioBackend::CallKind::LoadClip) lines.push_back(RecordingAudioBackend::Describe(call));
        }
        return lines;
    }
    int Loads() const {
        int loads = 0;
        // The comparison adds 1 for a load and 0 for other calls.
        for (const auto& call : backend->Calls()) loads += call.kind == RecordingAudioBackend::CallKind::LoadClip;
        return loads;
    }

    std::shared_ptr<StoreDataManager> data;
    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
};

TEST(DefaultAudioManager, NothingPlaysUntilEveryClipHasLoaded) {
    Fixture f;
    // Has to come before Initialize, which starts the loads; from here each load waits until the
    // test completes it.
    f.backend->SetManualLoads(true);
    auto audio = f.Make();
    Engine::Task<bool> ready = audio->Initialize();
    audio->Initialize();
    // Five distinct paths: the two ids sharing "Audio/sfx_appear" share one load; a second call starts none.
    EXPECT_EQ(f.backend->PendingLoads(), 5u);
    EXPECT_EQ(f.Loads(), 5);

    // Removes the loads and mute calls of the start, so the empty list checked below speaks of the
    // play requests alone.
    f.backend->ClearCalls();
    audio->PlaySound(Sound::Tap);
    audio->PlayMusic(Sound::MenuMusic);
    ASSERT_TRUE(f.backend->CompleteLoad("Audio/sfx_tap"));
    // This clip has loaded but four others have not, and the request is still dropped: readiness
    // belongs to the whole table, not to a single clip.
    audio->PlaySound(Sound::Tap);
    EXPECT_FALSE(audio->IsReady());
    EXPECT_FALSE(ready.IsCompleted());
    EXPECT_TRUE(f.Calls().empty());

    f.backend->CompleteLoads();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());
    // The requests made before are not replayed.
    EXPECT_TRUE(f.Calls().empty());
    audio->PlaySound(Sound::Tap);
    EXPECT_EQ(f.backend->AudibleSounds(), std::vector<std::string>{"Audio/sfx_tap"});
}

TEST(DefaultAudioManager, FirstRunHasBothSwitchesOnAndWritesNothing) {
    Fixture f;
    auto audio = f.Make();
    // Without manual loads the task is already complete when Initialize returns, so its result can
    // be read at once.
    ASSERT_TRUE(audio->Initialize().Result());
    EXPECT_TRUE(audio->IsMusicEnabled());
    EXPECT_TRUE(audio->IsSoundEnabled());
    EXPECT_EQ(audio->MusicVolume(), 1.0);
    EXPECT_EQ(audio->SoundVolume(), 1.0);
    EXPECT_FALSE(f.backend->IsMusicMuted());
    EXPECT_FALSE(f.backend->IsSoundMuted());
    // Defaults are used without being saved, so a record appears only after the player changes
    // something.
    EXPECT_EQ(f.data->writes, 0);
    EXPECT_FALSE(f.data->store.Has(AudioData::Key));
    // The player starts muted; the stored switches then open both sources.
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"SetMusicMuted true", "SetSoundMuted true", "SetMusicMuted false",
                                                   "SetSoundMuted false"}));
}

TEST(DefaultAudioManager, SwitchesAreStoredOnChangeOnly) {
    struct Case {
        bool music;
        bool sound;
        int writes;
        const char* stored;
    };
    // Both switches start on, so the number of writes equals the number of switches turned off:
    // two for {false, false}, and none for {true, true}, which leaves no record at all.
    const Case cases[] = {
        {true, true, 0, nullptr},
        {false, true, 1, R"({"music_enabled":false,"sound_enabled":true,"music_volume":1.0,"sound_volume":1.0})"},
        {true, false, 1, R"({"music_enabled":true,"sound_enabled":false,"music_volume":1.0,"sound_volume":1.0})"},
        {false, false, 2, R"({"music_enabled":false,"sound_enabled":false,"music_volume":1.0,"sound_volume":1.0})"},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto audio = f.Make();
        ASSERT_TRUE(audio->Initialize().Result());
        audio->SetMusicEnabled(c.music);
        audio->SetSoundEnabled(c.sound);
        audio->SetMusicEnabled(c.music);  // the same value again writes nothing
        audio->SetSoundEnabled(c.sound);
        EXPECT_EQ(f.data->writes, c.writes);
        // The null pointer is turned into nullopt by hand, because building a std::string from it
        // would be undefined behaviour.
        EXPECT_EQ(f.data->store.Get(AudioData::Key), c.stored ? std::optional<std::string>(c.stored) : std::nullopt);
        EXPECT_EQ(f.backend->IsMusicMuted(), !c.music);
        EXPECT_EQ(f.backend->IsSoundMuted(), !c.sound);
    }
}

TEST(DefaultAudioManager, SwitchesSurviveARestartThroughARealFile) {
    Engine::Testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        // The inner scope destroys the first manager and its store before the file is opened
        // again, so the second manager can learn the setting from the file alone.
        Fixture f(path);
        auto audio = f.Make();
        ASSERT_TRUE(audio->Initialize().Result());
        audio->SetSoundEnabled(false);
    }
    Fixture f(path);
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    EXPECT_TRUE(audio->IsMusicEnabled());
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_TRUE(f.backend->IsSoundMuted());
    // With the mute calls of the start removed, an empty list means that the sound was not sent at
    // all, rather than sent to a muted source.
    f.backend->ClearCalls();
    audio->PlaySound(Sound::Tap);
    EXPECT_TRUE(f.Calls().empty());
}

TEST(DefaultAudioManager, MusicOffMutesWithoutStoppingAndTheSameMusicDoesNotRestart) {
    Fixture f;
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    f.backend->ClearCalls();
    audio->PlayMusic(Sound::MenuMusic);
    // The menu clip is already current, so this call sends nothing, and neither does the one made
    // while music is off. Switching music off and on sends only mute changes, and the next
    // PlayMusic to reach the backend is the one for a different clip.
    audio->PlayMusic(Sound::MenuMusic);
    audio->SetMusicEnabled(false);
    audio->PlayMusic(Sound::MenuMusic);
    audio->SetMusicEnabled(true);
    audio->PlayMusic(Sound::GameMusic);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"PlayMusic Audio/bgm_menu 1", "SetMusicMuted true",
                                                   "SetMusicMuted false", "PlayMusic Audio/bgm_game 0.5"}));
    EXPECT_EQ(f.backend->ClipPath(f.backend->CurrentMusic()), "Audio/bgm_game");
}

TEST(DefaultAudioManager, SoundsPlayAtTheirTableVolumeAndNotWhileSoundIsOff) {
    Fixture f;
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    f.backend->ClearCalls();
    audio->PlaySound(Sound::Balloon);
    audio->PlaySound(Sound::Revive);
    audio->SetSoundEnabled(false);
    // Dropped, not queued: turning sound back on sends the unmute alone, and Tap is absent from
    // the expected calls.
    audio->PlaySound(Sound::Tap);
    audio->SetSoundEnabled(true);
    audio->PlaySound(Sound::Appear);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"PlaySound Audio/sfx_balloon 0.4", "PlaySound Audio/sfx_appear 1",
                                                   "SetSoundMuted true", "SetSoundMuted false",
                                                   "PlaySound Audio/sfx_appear 1"}));
}

TEST(DefaultAudioManager, StoredVolumesScaleWhatPlays) {
    Fixture f;
    // Written straight to the store before the manager exists, so it is read as a record left by
    // an earlier run and is not counted in writes.
    f.data->store.Set(AudioData::Key,
                      R"({"music_enabled":true,"sound_enabled":true,"music_volume":0.5,"sound_volume":0.5})");
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    f.backend->ClearCalls();
    // GameMusic has 0.5 in the table, times the stored 0.5 gives 0.25. Balloon has 0.4, times 0.5
    // gives 0.2.
    audio->PlayMusic(Sound::GameMusic);
    audio->PlaySound(Sound::Balloon);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"PlayMusic Audio/bgm_game 0.25", "PlaySound Audio/sfx_balloon 0.2"}));
}

TEST(DefaultAudioManager, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestIsKept) {
    Fixture f;
    // Two fields have the wrong type and sound_volume is absent. One bad field does not spoil the
    // others: sound_enabled is still read as false, while music_enabled stays true and the music
    // volume stays 1.0.
    f.data->store.Set(AudioData::Key, R"({"music_enabled":"no","sound_enabled":false,"music_volume":true})");
    Engine::LogCapture log;
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    EXPECT_TRUE(audio->IsMusicEnabled());
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_EQ(audio->MusicVolume(), 1.0);
    EXPECT_TRUE(log.Contains("music_enabled"));
    // The record was read in part: its text is kept before a save rewrites it.
    EXPECT_EQ(f.data->store.Get("ovra_audio.corrupt"), R"({"music_enabled":"no","sound_enabled":false,"music_volume":true})");
    // This changes the setting and saves a new record under the main key. The copy must still hold
    // the text as it was first read, not the rewritten one.
    audio->SetMusicEnabled(false);
    EXPECT_EQ(f.data->store.Get("ovra_audio.corrupt"), R"({"music_enabled":"no","sound_enabled":false,"music_volume":true})");
}

TEST(DefaultAudioManager, ARecordReadWholeIsNotCopied) {
    Fixture f;
    // All four fields are present with the right types, so nothing would be lost by a later save
    // and no copy is needed.
    f.data->store.Set(AudioData::Key, R"({"music_enabled":false,"sound_enabled":true,"music_volume":1.0,"sound_volume":1.0})");
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    EXPECT_FALSE(f.data->store.Has("ovra_audio.corrupt"));
}

TEST(DefaultAudioManager, AnUnreadableRecordIsKeptAsideAndReadAsTheDefault) {
    Fixture f;
    // Valid JSON, but an array where an object is expected, so no field can be read and both
    // switches fall back to on.
    f.data->store.Set(AudioData::Key, "[1,2]");
    Engine::LogCapture log;
    auto audio = f.Make();
    ASSERT_TRUE(audio->Initialize().Result());
    EXPECT_TRUE(audio->IsMusicEnabled());
    EXPECT_TRUE(audio->IsSoundEnabled());
    EXPECT_EQ(f.data->store.Get("ovra_audio.corrupt"), "[1,2]");
    EXPECT_TRUE(log.Contains("ovra_audio"));
}

TEST(DefaultAudioManager, AClipThatFailedToLoadPlaysNothing) {
    Fixture f;
    f.backend->FailPath("Audio/sfx_tap");
    Engine::LogCapture log;
    auto audio = f.Make();
    // A failed load still counts as ended: Initialize reports true and the manager becomes ready.
    // If it waited for every clip to succeed, one bad path would silence all the others.
    ASSERT_TRUE(audio->Initialize().Result());
    f.backend->ClearCalls();
    audio->PlaySound(Sound::Tap);
    audio->PlaySound(Sound::Appear);
    EXPECT_EQ(f.backend->AudibleSounds(), std::vector<std::string>{"Audio/sfx_appear"});
}

TEST(DefaultAudioManager, AnIdOutsideTheTableFailsOnlyOnceReady) {
    Fixture f;
    f.backend->SetManualLoads(true);
    auto audio = f.Make();
    audio->Initialize();
    const AudioId unknown(99);
    // While clips are loading the request is dropped without an error for the unknown id. Once the
    // manager is ready, the same id throws out_of_range.
    EXPECT_NO_THROW(audio->PlaySound(unknown));
    f.backend->CompleteLoads();
    EXPECT_THROW(audio->PlaySound(unknown), std::out_of_range);
    EXPECT_THROW(audio->PlayMusic(unknown), std::out_of_range);
}

TEST(DefaultAudioManager, RejectsMissingDependencies) {
    auto backend = std::make_shared<RecordingAudioBackend>();
    auto data = std::make_shared<StoreDataManager>(":memory:");
    EXPECT_THROW(DefaultAudioManager(nullptr, Table(), backend), std::invalid_argument);
    EXPECT_THROW(DefaultAudioManager(data, Table(), nullptr), std::invalid_argument);
    // A null entry inside the table is refused at construction too, before a load would need its
    // path.
    EXPECT_THROW(DefaultAudioManager(data, AudioTable{{AudioId(0), nullptr}}, backend), std::invalid_argument);
}


// The ads' mute silences both sources without touching the stored record; the player's switches,
// changed or not while muted, are what is heard once the mute ends.
TEST(DefaultAudioManager, MuteIsHeardButNeverStored) {
    struct Case {
        const char* name;
        bool music, sound;          // stored before
        bool changeMusicWhileMuted;  // the player turns music the other way during the mute
    };
    const Case cases[] = {
        {"both on", true, true, false},
        {"music on, sound off", true, false, false},
        {"both off", false, false, false},
        {"music changed during the mute", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        {
            // This manager only prepares the stored switches and is gone before the tested one is
            // made, so that one must take them from the record and not from its own setters.
            auto setup = f.Make();
            ASSERT_TRUE(setup->Initialize().Result());
            setup->SetMusicEnabled(c.music);
            setup->SetSoundEnabled(c.sound);
        }
        // The baseline for the mute. In the "both on" case nothing has been saved, so this is
        // empty, and muting must not create a record either.
        const auto stored = f.data->store.Get(AudioData::Key);
        const int writes = f.data->writes;
        auto audio = f.Make();
        ASSERT_TRUE(audio->Initialize().Result());

        audio->SetMuted(true);
        EXPECT_TRUE(audio->IsMuted());
        EXPECT_TRUE(f.backend->IsMusicMuted());
        EXPECT_TRUE(f.backend->IsSoundMuted());
        // The getters report the player's choice even though both sources are silent at this
        // moment.
        EXPECT_EQ(audio->IsMusicEnabled(), c.music);
        EXPECT_EQ(audio->IsSoundEnabled(), c.sound);
        EXPECT_EQ(f.data->store.Get(AudioData::Key), stored);
        EXPECT_EQ(f.data->writes, writes);
        if (c.changeMusicWhileMuted) {
            // The new choice is accepted during the mute, but the source stays muted until the
            // mute ends.
            audio->SetMusicEnabled(!c.music);
            EXPECT_TRUE(f.backend->IsMusicMuted());
        }

        audio->SetMuted(false);
        // The choice that should hold after the mute. In the last case music was on and is turned
        // off meanwhile, so the music source stays muted while the sound source opens.
        const bool music = c.changeMusicWhileMuted ? !c.music : c.music;
        EXPECT_FALSE(audio->IsMuted());
        EXPECT_EQ(f.backend->IsMusicMuted(), !music);
        EXPECT_EQ(f.backend->IsSoundMuted(), !c.sound);
        // A process ending during the mute leaves the player's own choice stored.
        auto next = f.Make();
        // The manager under test still exists here, so the record must have been saved when the
        // switch changed and not on destruction.
        ASSERT_TRUE(next->Initialize().Result());
        EXPECT_EQ(next->IsMusicEnabled(), music);
        EXPECT_EQ(next->IsSoundEnabled(), c.sound);
    }
}

}  // namespace
}  // namespace Ovra
