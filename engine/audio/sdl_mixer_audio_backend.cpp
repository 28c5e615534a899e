#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tasks/task_completion_source.h"

namespace Engine {
namespace {

constexpr int kChannels = 16;
constexpr int kMusicChannel = 0;
constexpr int kSoundGroup = 1;  // channels 1 .. kChannels - 1

// Only one backend may own the mixer at a time (SDL_mixer is a process-wide singleton).
bool mixerOwned = false;

int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::shared_ptr<Mix_Chunk>;

struct Decoded {
    Chunk chunk;        // null on failure
    std::string error;  // why, on failure
};

}  // namespace

struct SdlMixerAudioBackend::State {
    // Held by decoding workers while they decode and by the backend while it closes the mixer.
    std::mutex deviceMutex;
    bool open = false;    // the mixer is open (written under deviceMutex)
    bool closed = false;  // the backend is gone (main thread)
    bool ownsSubsystem = false;
    bool ownsMixer = false;

    struct Clip {
        std::string path;
        Chunk chunk;  // null when silent
    };
    std::unordered_map<std::uint32_t, Clip> clips;
    std::uint32_t nextId = 1;

    AudioClip music;
    float musicVolume = 1;
    bool musicMuted = false;
    bool soundMuted = false;

    AudioClip Find(std::string_view path) const {
        for (const auto& [id, clip] : clips)
            if (clip.path == path) return AudioClip{id};
        return {};
    }
    const Clip* Get(AudioClip clip) const {
        auto it = clips.find(clip.id);
        return it != clips.end() ? &it->second : nullptr;
    }
    AudioClip Register(std::string path, Chunk chunk) {
        AudioClip clip{nextId++};
        clips.emplace(clip.id, Clip{std::move(path), std::move(chunk)});
        return clip;
    }
};

namespace {

Decoded Decode(SdlMixerAudioBackend::State& state, const std::string& file) {
    std::lock_guard lock(state.deviceMutex);
    if (!state.open) return {nullptr, "the mixer is closed"};
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return {nullptr, Mix_GetError()};
    return {Chunk(chunk, ChunkDeleter{}), {}};
}

// The load of one clip. A free function holding the state, so that it may outlive the backend.
Task<AudioClip> Load(std::shared_ptr<SdlMixerAudioBackend::State> state, std::string path) {
    if (!Resources::IsSafePath(path)) {
        Log::Warning("Audio clip path rejected: \"" + path + "\"");
        co_return AudioClip{};
    }
    if (AudioClip existing = state->Find(path)) co_return existing;
    std::optional<std::filesystem::path> file = Resources::Resolve(path, {".wav", ".ogg"});
    if (!file) {
        Log::Warning("Audio clip not found: " + path);
        co_return AudioClip{};
    }
    Chunk chunk;
    if (state->open) {
        TaskCompletionSource<Decoded> source;
        Task<Decoded> decoding = source.GetTask();
        std::thread([state, source, file = file->string()]() mutable {
            Decoded decoded = Decode(*state, file);
            SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
            source.SetResult(std::move(decoded));
        }).detach();
        Decoded decoded = co_await decoding;
        if (state->closed) co_return AudioClip{};
        if (!decoded.chunk) {
            Log::Warning("Audio clip cannot be decoded: " + path + " (" + decoded.error + ")");
            co_return AudioClip{};
        }
        chunk = std::move(decoded.chunk);
    }
    if (AudioClip existing = state->Find(path)) co_return existing;  // loaded meanwhile by another call
    co_return state->Register(std::move(path), std::move(chunk));
}

}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() : state_(std::make_shared<State>()) {
    State& s = *state_;
    if (mixerOwned) {
        Log::Warning("Audio is unavailable: another audio backend holds the mixer; this one stays silent");
        return;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio is unavailable (") + SDL_GetError() + "); the game runs without sound");
            return;
        }
        s.ownsSubsystem = true;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg audio is unavailable (") + Mix_GetError() + ")");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio is unavailable (") + Mix_GetError() + "); the game runs without sound");
        Mix_Quit();
        if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.ownsSubsystem = false;
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is never taken for a sound
    Mix_GroupChannels(1, kChannels - 1, kSoundGroup);
    mixerOwned = true;
    s.ownsMixer = true;
    std::lock_guard lock(s.deviceMutex);
    s.open = true;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    State& s = *state_;
    s.closed = true;
    if (!s.ownsMixer) return;
    Mix_HaltChannel(-1);
    s.clips.clear();  // frees the chunks
    {
        std::lock_guard lock(s.deviceMutex);  // waits for a decode in progress
        s.open = false;
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOwned = false;
}

bool SdlMixerAudioBackend::IsSilent() const { return !state_->open; }

Task<AudioClip> SdlMixerAudioBackend::LoadClipAsync(std::string path) { return Load(state_, std::move(path)); }

AudioClip SdlMixerAudioBackend::FindClip(std::string_view path) const { return state_->Find(path); }

std::string SdlMixerAudioBackend::ClipPath(AudioClip clip) const {
    const State::Clip* c = state_->Get(clip);
    return c ? c->path : std::string();
}

void SdlMixerAudioBackend::PlayMusic(AudioClip clip, float volume) {
    State& s = *state_;
    const State::Clip* c = s.Get(clip);
    s.music = c ? clip : AudioClip{};
    s.musicVolume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (!s.open) return;
    Mix_HaltChannel(kMusicChannel);
    if (!c || !c->chunk) return;
    Mix_Volume(kMusicChannel, s.musicMuted ? 0 : MixerVolume(s.musicVolume));
    if (Mix_PlayChannel(kMusicChannel, c->chunk.get(), -1) < 0)
        Log::Warning("Music " + c->path + " cannot be played (" + Mix_GetError() + ")");
}

void SdlMixerAudioBackend::StopMusic() {
    State& s = *state_;
    s.music = {};
    if (s.open) Mix_HaltChannel(kMusicChannel);
}

void SdlMixerAudioBackend::SetMusicMuted(bool muted) {
    State& s = *state_;
    s.musicMuted = muted;
    if (s.open) Mix_Volume(kMusicChannel, muted ? 0 : MixerVolume(s.musicVolume));
}

bool SdlMixerAudioBackend::IsMusicMuted() const { return state_->musicMuted; }

AudioClip SdlMixerAudioBackend::CurrentMusic() const { return state_->music; }

bool SdlMixerAudioBackend::IsMusicPlaying() const { return state_->open && Mix_Playing(kMusicChannel) != 0; }

void SdlMixerAudioBackend::PlaySound(AudioClip clip, float volume) {
    State& s = *state_;
    if (!s.open || s.soundMuted) return;
    const State::Clip* c = s.Get(clip);
    if (!c || !c->chunk) return;
    int channel = Mix_GroupAvailable(kSoundGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(kSoundGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    // The volume is set while the channel is idle, so no part of the sound plays at another volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, c->chunk.get(), 0) < 0)
        Log::Warning("Sound " + c->path + " cannot be played (" + Mix_GetError() + ")");
}

void SdlMixerAudioBackend::SetSoundMuted(bool muted) {
    State& s = *state_;
    s.soundMuted = muted;
    if (s.open && muted)
        for (int channel = 1; channel < kChannels; ++channel) Mix_Volume(channel, 0);
}

bool SdlMixerAudioBackend::IsSoundMuted() const { return state_->soundMuted; }

int SdlMixerAudioBackend::PlayingSounds() const {
    if (!state_->open) return 0;
    int playing = 0;
    for (int channel = 1; channel < kChannels; ++channel) playing += Mix_Playing(channel) != 0 ? 1 : 0;
    return playing;
}

}  // namespace Engine
