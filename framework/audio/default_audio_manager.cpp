/*
 * Joins the stored audio record, the table of sounds and the player. Start reads the record,
 * applies it and then loads the clips; until it is done, play calls are dropped. The switch
 * setters store the record and then apply it again. The temporary mute is combined with the
 * switches only in the two Apply methods, so it never enters the record.
 */
#include "framework/audio/default_audio_manager.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/tasks/when_all.h"

namespace Ovra {
namespace {

// A load that faults instead of answering none counts as a missing clip; it must not stop the others.
Engine::Task<Engine::AudioClip> LoadOrNone(std::shared_ptr<Engine::AudioBackend> backend, std::string path) {
    // Backend and path are taken by value, so the coroutine's own copies last across the wait and
    // are still there for the warning.
    try {
        co_return co_await backend->LoadClipAsync(path);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The audio clip \"" + path + "\" could not be loaded: " + error.what());
    }
    co_return Engine::AudioClip{};
}

}  // namespace

DefaultAudioManager::DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioTable infos,
                                         std::shared_ptr<Engine::AudioBackend> backend)
    : dataManager_(std::move(dataManager)),
      infos_(std::move(infos)),
      backend_(backend),
      player_(std::move(backend)) {
    // A null backend has already been refused by the player's constructor, as members are built
    // before this body.
    if (!dataManager_) throw std::invalid_argument("DefaultAudioManager: the data service is null");
    for (const auto& [id, info] : infos_) {
        if (!info) throw std::invalid_argument("DefaultAudioManager: sound " + std::to_string(id.Value()) + " has no info");
    }
}

Engine::Task<bool> DefaultAudioManager::Initialize() {
    // The task is kept, so later callers join the first start instead of loading everything again.
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultAudioManager::Start() {
    co_await dataManager_->Initialize();
    data_ = dataManager_->Get(Data::Key, Data{});
    ApplyMusicState();
    ApplySoundState();

    // Each distinct path is loaded once; ids sharing a clip share the load.
    std::map<std::string, std::size_t> loadOfPath;
    std::vector<Engine::Task<Engine::AudioClip>> loads;
    for (const auto& [id, info] : infos_) {
        // The index stored is the place the new load is about to take: paths a, b, a give a=0, b=1
        // and two loads.
        if (loadOfPath.try_emplace(info->Path(), loads.size()).second) {
            loads.push_back(LoadOrNone(backend_, info->Path()));
        }
    }
    const std::vector<Engine::AudioClip> clips = co_await Engine::WhenAll(std::move(loads));
    for (const auto& [id, info] : infos_) clips_[id] = clips[loadOfPath.at(info->Path())];
    // Set last, so no play call gets through while clips_ is still being filled.
    initialized_ = true;
    Engine::Log::Info("DefaultAudioManager: " + std::to_string(clips.size()) + " clips loaded");
    co_return true;
}

void DefaultAudioManager::SetMusicEnabled(bool enabled) {
    if (enabled == data_.music_enabled) return;
    data_.music_enabled = enabled;
    dataManager_->Set(Data::Key, data_);
    ApplyMusicState();
}

void DefaultAudioManager::SetSoundEnabled(bool enabled) {
    if (enabled == data_.sound_enabled) return;
    data_.sound_enabled = enabled;
    dataManager_->Set(Data::Key, data_);
    ApplySoundState();
}

void DefaultAudioManager::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    ApplyMusicState();
    ApplySoundState();
}

const IAudioInfo& DefaultAudioManager::Info(AudioId id) const {
    const auto found = infos_.find(id);
    // An id outside the table throws, whereas a clip that is not there is answered as none by
    // Clip.
    if (found == infos_.end()) throw std::out_of_range("No sound with the id " + std::to_string(id.Value()));
    return *found->second;
}

Engine::AudioClip DefaultAudioManager::Clip(AudioId id) const {
    const auto found = clips_.find(id);
    return found == clips_.end() ? Engine::AudioClip{} : found->second;
}

void DefaultAudioManager::PlayMusic(AudioId id) {
    if (!initialized_) return;
    // The gain has to be in place before the clip starts, since the player reads it only then.
    // bgmVolume_ is kept so that a later switch or mute change works out the same gain.
    bgmVolume_ = Info(id).Volume();
    ApplyMusicState();
    player_.PlayMusic(Clip(id));
}

void DefaultAudioManager::PlaySound(AudioId id) {
    if (!initialized_) return;
    // Info comes first, so an unknown id throws even while sound is off.
    const float volume = Info(id).Volume();
    player_.PlaySound(Clip(id), volume);
}

void DefaultAudioManager::ApplyMusicState() {
    // Switching music on during a mute leaves the player off; ending the mute runs this again and
    // turns it on.
    player_.SetMusicEnabled(data_.music_enabled && !muted_);
    // A stored volume of 0.5 and a clip volume of 0.8 give a gain of 0.4.
    player_.SetMusicVolume(static_cast<float>(data_.music_volume) * bgmVolume_);
}

void DefaultAudioManager::ApplySoundState() {
    player_.SetSoundEnabled(data_.sound_enabled && !muted_);
    player_.SetSoundVolume(static_cast<float>(data_.sound_volume));
}

}  // namespace Ovra
