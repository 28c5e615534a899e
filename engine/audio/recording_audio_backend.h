#pragma once
// RecordingAudioBackend: an AudioBackend that plays nothing and records every call, for tests and
// headless runs.
//
// Loads: every well-formed resource path loads (no file is needed) unless FailPath marked it; a rejected
// path fails. By default a load completes before LoadClipAsync returns; with SetManualLoads(true) loads
// wait until CompleteLoads or CompleteLoad, so a test can hold clips back (for instance to check that
// nothing plays before every clip has loaded).
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/tasks/task_completion_source.h"

namespace Engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class CallKind { LoadClip, PlayMusic, StopMusic, SetMusicMuted, PlaySound, SetSoundMuted };

    struct Call {
        CallKind kind;
        std::string path;     // the clip's resource path (LoadClip, PlayMusic, PlaySound); empty for none
        float volume = 0;     // PlayMusic, PlaySound
        bool muted = false;   // SetMusicMuted, SetSoundMuted
        bool audible = false; // PlayMusic, PlaySound: a clip was given and its source was not muted
    };

    RecordingAudioBackend() = default;
    ~RecordingAudioBackend() override;

    Task<AudioClip> LoadClipAsync(std::string path) override;
    AudioClip FindClip(std::string_view path) const override;
    std::string ClipPath(AudioClip clip) const override;

    void PlayMusic(AudioClip clip, float volume = 1) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;
    bool IsMusicMuted() const override { return musicMuted_; }
    AudioClip CurrentMusic() const override { return music_; }

    void PlaySound(AudioClip clip, float volume = 1) override;
    void SetSoundMuted(bool muted) override;
    bool IsSoundMuted() const override { return soundMuted_; }

    // --- Test controls.
    // Loads of this path fail (answer none) from now on.
    void FailPath(std::string path);
    void SetManualLoads(bool manual) { manualLoads_ = manual; }
    std::size_t PendingLoads() const { return pending_.size(); }
    // Completes every waiting load, oldest first (loads started meanwhile wait for the next call).
    void CompleteLoads();
    // Completes the oldest waiting load of `path`; false when none waits.
    bool CompleteLoad(std::string_view path);

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The paths of the sounds played audibly, in order.
    std::vector<std::string> AudibleSounds() const;
    // One line per call, e.g. "PlaySound Audio/tap 0.5", "SetMusicMuted true".
    static std::string Describe(const Call& call);

private:
    struct PendingLoad {
        std::string path;
        TaskCompletionSource<AudioClip> source;
    };
    AudioClip Finish(const std::string& path);
    void Complete(PendingLoad load);

    std::unordered_map<std::uint32_t, std::string> clips_;
    std::uint32_t nextId_ = 1;
    std::set<std::string, std::less<>> failing_;
    std::vector<PendingLoad> pending_;
    std::vector<Call> calls_;
    bool manualLoads_ = false;
    AudioClip music_;
    bool musicMuted_ = false;
    bool soundMuted_ = false;
};

}  // namespace Engine
