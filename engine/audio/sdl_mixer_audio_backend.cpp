#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"

namespace Engine {
namespace {

constexpr int kSoundChannels = 15;
constexpr int kSoundGroup = 1;
// Clips longer than this keep their stream open from the load on (a music track); shorter ones are
// opened again when they play.
constexpr double kStreamedFromSeconds = 5.0;
// Clips are checked on at most this many worker threads at a time (SDL_mixer sets up some of its
// decoders lazily, so checks do not run side by side).
constexpr unsigned kMaxWorkers = 1;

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
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Music = std::shared_ptr<Mix_Music>;

struct Checked {
    bool audio = false;  // the file is audio SDL_mixer can play
    Music stream;        // a long clip's stream, kept open
    std::string error;   // why it is not audio
};

// SDL_mixer keeps the buffer it converted in, which may be several times the converted sound's size
// (mono 22 kHz to stereo 44.1 kHz passes through larger formats): keep only the sound itself.
void ShrinkToFit(Mix_Chunk& chunk) {
    if (chunk.allocated == 0 || chunk.abuf == nullptr || chunk.alen == 0) return;
    if (void* shrunk = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(shrunk);
}

Chunk DecodeChunk(const std::string& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    ShrinkToFit(*chunk);
    return Chunk(chunk, ChunkDeleter{});
}

Music OpenStream(const std::string& file, std::string& error) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    return Music(music, MusicDeleter{});
}

}  // namespace

struct SdlMixerAudioBackend::State {
    // Held shared by the workers while they read a clip and exclusively by the backend while it closes
    // the mixer.
    std::shared_mutex deviceMutex;
    bool open = false;    // the mixer is open (written under deviceMutex)
    bool closed = false;  // the backend is gone (main thread)
    bool ownsSubsystem = false;
    bool ownsMixer = false;

    struct Clip {
        std::string path;
        std::string file;
        Chunk chunk;   // decoded once the clip has played as a sound
        Music stream;  // open: long clips from their load on, short ones once they have played as music
    };
    std::unordered_map<std::uint32_t, Clip> clips;
    std::uint32_t nextId = 1;

    AudioClip music;
    float musicVolume = 1;
    bool musicMuted = false;
    bool soundMuted = false;

    // Clips waiting to be checked by a worker, and the workers running.
    std::mutex jobsMutex;
    std::deque<std::function<void()>> jobs;
    unsigned workers = 0;

    AudioClip Find(std::string_view path) const {
        for (const auto& [id, clip] : clips)
            if (clip.path == path) return AudioClip{id};
        return {};
    }
    Clip* Get(AudioClip clip) {
        auto it = clips.find(clip.id);
        return it != clips.end() ? &it->second : nullptr;
    }
    const Clip* Get(AudioClip clip) const {
        auto it = clips.find(clip.id);
        return it != clips.end() ? &it->second : nullptr;
    }
    AudioClip Register(std::string path, std::string file, Music stream) {
        AudioClip clip{nextId++};
        clips.emplace(clip.id, Clip{std::move(path), std::move(file), nullptr, std::move(stream)});
        return clip;
    }
};

namespace {

// Reads the file's header as SDL_mixer's music would, which tells whether it is audio and how long it is.
Checked Check(SdlMixerAudioBackend::State& state, const std::string& file) {
    std::shared_lock lock(state.deviceMutex);
    if (!state.open) return {false, nullptr, "the mixer is closed"};
    Checked checked;
    checked.stream = OpenStream(file, checked.error);
    checked.audio = checked.stream != nullptr;
    if (checked.stream && !(Mix_MusicDuration(checked.stream.get()) > kStreamedFromSeconds)) checked.stream.reset();
    return checked;
}

// Runs the job on a worker: a new one while fewer than kMaxWorkers run, else the next one free.
void RunOnWorker(const std::shared_ptr<SdlMixerAudioBackend::State>& state, std::function<void()> job) {
    std::lock_guard lock(state->jobsMutex);
    state->jobs.push_back(std::move(job));
    const unsigned limit = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    if (state->workers >= limit) return;
    ++state->workers;
    std::thread([state] {
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard jobsLock(state->jobsMutex);
                if (state->jobs.empty()) {
                    --state->workers;
                    break;
                }
                next = std::move(state->jobs.front());
                state->jobs.pop_front();
            }
            next();
        }
        SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
    }).detach();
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
    Music stream;
    if (state->open) {
        TaskCompletionSource<Checked> source;
        Task<Checked> checking = source.GetTask();
        RunOnWorker(state, [state, source, file = file->string()] {
            auto checked = std::make_shared<Checked>(Check(*state, file));
            // The answer goes to the main thread, so the load resumes there after LoadClipAsync has
            // returned, however quick the worker was: a backend destroyed meanwhile is seen as closed.
            TaskScheduler::Current().Post([source, checked] { source.SetResult(std::move(*checked)); });
        });
        Checked checked = co_await checking;
        if (state->closed) co_return AudioClip{};
        if (!checked.audio) {
            Log::Warning("Audio clip cannot be decoded: " + path + " (" + checked.error + ")");
            co_return AudioClip{};
        }
        stream = std::move(checked.stream);
    }
    if (AudioClip existing = state->Find(path)) co_return existing;  // loaded meanwhile by another call
    co_return state->Register(std::move(path), file->string(), std::move(stream));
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
    // SDL chooses its sample converters, without a lock, the first time it builds a conversion: build one
    // here, on the main thread, before a worker reads a clip (which builds one for the clip's stream).
    SDL_AudioCVT warmUp;
    SDL_BuildAudioCVT(&warmUp, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100);
    Mix_AllocateChannels(kSoundChannels);
    Mix_GroupChannels(0, kSoundChannels - 1, kSoundGroup);
    mixerOwned = true;
    s.ownsMixer = true;
    std::unique_lock lock(s.deviceMutex);
    s.open = true;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    State& s = *state_;
    s.closed = true;
    if (!s.ownsMixer) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    s.clips.clear();  // frees the chunks and closes the streams
    {
        std::unique_lock lock(s.deviceMutex);  // waits for the checks in progress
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
    State::Clip* c = s.Get(clip);
    s.music = c ? clip : AudioClip{};
    s.musicVolume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (!s.open) return;
    Mix_HaltMusic();
    if (!c) return;
    if (!c->stream) {
        // A short clip played as music: streamed from its file too (opening it reads only its header).
        std::string error;
        c->stream = OpenStream(c->file, error);
        if (!c->stream) {
            Log::Warning("Music " + c->path + " cannot be played (" + error + ")");
            return;
        }
    }
    Mix_VolumeMusic(s.musicMuted ? 0 : MixerVolume(s.musicVolume));
    if (Mix_PlayMusic(c->stream.get(), -1) < 0)
        Log::Warning("Music " + c->path + " cannot be played (" + Mix_GetError() + ")");
}

void SdlMixerAudioBackend::StopMusic() {
    State& s = *state_;
    s.music = {};
    if (s.open) Mix_HaltMusic();
}

void SdlMixerAudioBackend::SetMusicMuted(bool muted) {
    State& s = *state_;
    s.musicMuted = muted;
    if (s.open) Mix_VolumeMusic(muted ? 0 : MixerVolume(s.musicVolume));
}

bool SdlMixerAudioBackend::IsMusicMuted() const { return state_->musicMuted; }

AudioClip SdlMixerAudioBackend::CurrentMusic() const { return state_->music; }

bool SdlMixerAudioBackend::IsMusicPlaying() const { return state_->open && Mix_PlayingMusic() != 0; }

void SdlMixerAudioBackend::PlaySound(AudioClip clip, float volume) {
    State& s = *state_;
    if (!s.open || s.soundMuted) return;
    State::Clip* c = s.Get(clip);
    if (!c) return;
    if (!c->chunk) {
        // The first time the clip plays as a sound: decoded whole now and kept (a short clip takes well
        // under a millisecond).
        std::string error;
        c->chunk = DecodeChunk(c->file, error);
        if (!c->chunk) {
            Log::Warning("Sound " + c->path + " cannot be played (" + error + ")");
            return;
        }
    }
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
        for (int channel = 0; channel < kSoundChannels; ++channel) Mix_Volume(channel, 0);
}

bool SdlMixerAudioBackend::IsSoundMuted() const { return state_->soundMuted; }

int SdlMixerAudioBackend::PlayingSounds() const {
    if (!state_->open) return 0;
    int playing = 0;
    for (int channel = 0; channel < kSoundChannels; ++channel) playing += Mix_Playing(channel) != 0 ? 1 : 0;
    return playing;
}

std::size_t SdlMixerAudioBackend::DecodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, clip] : state_->clips) bytes += clip.chunk ? clip.chunk->alen : 0;
    return bytes;
}

}  // namespace Engine
