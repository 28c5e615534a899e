#pragma once
// The audio service over the platform's audio backend.
//
// Start-up: reads the switches stored under "ovra_audio" (defaults: both on, volumes 1), applies them, then
// loads every clip of the table at once and waits for all of them. Until then every play request is
// ignored (not queued); afterwards all are served. A clip that fails to load plays nothing. The record is
// written only when a switch changes.
//
// Music plays at the stored music volume times the requested music's table volume; sounds at their table
// volume times the stored sound volume. Main thread only; the service must outlive its start-up.
#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/tasks/task.h"
#include "framework/audio/audio_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/data_manager.h"

namespace Ovra {

class DefaultAudioManager : public IAudioManager {
public:
    using Data = AudioData;

    // Throws std::invalid_argument for a null data service or backend, or a table entry without info.
    DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioTable infos,
                        std::shared_ptr<Engine::AudioBackend> backend);

    bool IsMusicEnabled() const override { return data_.music_enabled; }
    void SetMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override { return data_.sound_enabled; }
    void SetSoundEnabled(bool enabled) override;
    bool IsMuted() const override { return muted_; }
    // Never written to "ovra_audio".
    void SetMuted(bool muted) override;
    // Ignored before the start-up has finished. Throws std::out_of_range for an id missing from the table.
    void PlayMusic(AudioId id) override;
    // Ignored before the start-up has finished. Throws std::out_of_range for an id missing from the table.
    void PlaySound(AudioId id) override;

    // The first call starts the start-up; every call answers its task.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    virtual double MusicVolume() const { return data_.music_volume; }
    virtual double SoundVolume() const { return data_.sound_volume; }
    // Every clip has loaded (or failed to).
    bool IsReady() const { return initialized_; }

private:
    Engine::Task<bool> Start();
    const IAudioInfo& Info(AudioId id) const;
    Engine::AudioClip Clip(AudioId id) const;
    void ApplyMusicState();
    void ApplySoundState();

    std::shared_ptr<IDataManager> dataManager_;
    AudioTable infos_;
    std::shared_ptr<Engine::AudioBackend> backend_;
    AudioPlayer player_;
    std::map<AudioId, Engine::AudioClip> clips_;
    Engine::Task<bool> initializer_;
    bool initialized_ = false;
    bool muted_ = false;
    Data data_;
    // The table volume of the music last requested.
    float bgmVolume_ = 1;
};

}  // namespace Ovra
