/*
 * Keeps a log of calls and a table of clips in memory, so audio behaviour can be checked without a
 * device or sound files. A load is logged, then goes through Complete and Finish, either at once
 * or after waiting in pending_, and Finish alone hands out clip ids. Playback looks the clip up in
 * that table and logs its path together with whether it would have been heard under the mute flags
 * of that moment. AudibleSounds and Describe then read the log.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/resources.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
// NaN fails the first comparison and becomes 0; 1.5 becomes 1 and -0.2 becomes 0.
float ClampVolume(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }
std::string_view Named(const std::string& path) { return path.empty() ? std::string_view("none") : path; }
}  // namespace

RecordingAudioBackend::~RecordingAudioBackend() = default;

Task<AudioClip> RecordingAudioBackend::LoadClipAsync(std::string path) {
    // Logged before the path is checked, so rejected and failing loads appear in the log too.
    calls_.push_back(Call{CallKind::LoadClip, path});
    PendingLoad load{std::move(path), {}};
    // The task is taken first, because load is moved away below and may already be completed when
    // this returns.
    Task<AudioClip> task = load.source.GetTask();
    if (manualLoads_) {
        pending_.push_back(std::move(load));
    } else {
        Complete(std::move(load));
    }
    return task;
}

AudioClip RecordingAudioBackend::Finish(const std::string& path) {
    if (!Resources::IsSafePath(path)) {
        Log::Warning("Audio clip path rejected: \"" + path + "\"");
        return {};
    }
    // Tested before the lookup, so a path marked failing after it loaded answers none here, though
    // FindClip still finds the earlier clip.
    if (failing_.count(path)) {
        Log::Warning("Audio clip not found: " + path);
        return {};
    }
    // Two waiting loads of one path thus end with the same id: the first registers it, the second
    // finds it.
    if (AudioClip existing = FindClip(path)) return existing;
    AudioClip clip{nextId_++};
    clips_.emplace(clip.id, path);
    return clip;
}

void RecordingAudioBackend::Complete(PendingLoad load) {
    AudioClip clip = Finish(load.path);
    load.source.SetResult(clip);  // waiters resume here, so nothing of ours is touched afterwards
}

void RecordingAudioBackend::CompleteLoads() {
    // Taken out first: a waiter resumed in the loop may start another load, which would otherwise
    // grow the vector being walked.
    std::vector<PendingLoad> loads = std::move(pending_);
    pending_.clear();
    for (auto& load : loads) Complete(std::move(load));
}

bool RecordingAudioBackend::CompleteLoad(std::string_view path) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingLoad& l) { return l.path == path; });
    if (it == pending_.end()) return false;
    PendingLoad load = std::move(*it);
    // Erased before completing, since a resumed waiter may change pending_ and invalidate the
    // iterator.
    pending_.erase(it);
    Complete(std::move(load));
    return true;
}

AudioClip RecordingAudioBackend::FindClip(std::string_view path) const {
    for (const auto& [id, p] : clips_)
        if (p == path) return AudioClip{id};
    return {};
}

std::string RecordingAudioBackend::ClipPath(AudioClip clip) const {
    auto it = clips_.find(clip.id);
    return it != clips_.end() ? it->second : std::string();
}

void RecordingAudioBackend::PlayMusic(AudioClip clip, float volume) {
    std::string path = ClipPath(clip);
    music_ = path.empty() ? AudioClip{} : clip;
    // The audible flag is fixed here; muting or unmuting later does not alter entries already
    // logged.
    calls_.push_back(Call{CallKind::PlayMusic, path, ClampVolume(volume), false, music_.IsValid() && !musicMuted_});
}

void RecordingAudioBackend::StopMusic() {
    music_ = {};
    calls_.push_back(Call{CallKind::StopMusic, ""});
}

void RecordingAudioBackend::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    calls_.push_back(Call{CallKind::SetMusicMuted, "", 0, muted});
}

void RecordingAudioBackend::PlaySound(AudioClip clip, float volume) {
    std::string path = ClipPath(clip);
    // A muted or unknown sound is still logged, just not as audible.
    calls_.push_back(Call{CallKind::PlaySound, path, ClampVolume(volume), false, !path.empty() && !soundMuted_});
}

void RecordingAudioBackend::SetSoundMuted(bool muted) {
    soundMuted_ = muted;
    calls_.push_back(Call{CallKind::SetSoundMuted, "", 0, muted});
}

void RecordingAudioBackend::FailPath(std::string path) { failing_.insert(std::move(path)); }

std::vector<std::string> RecordingAudioBackend::AudibleSounds() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.kind == CallKind::PlaySound && c.audible) out.push_back(c.path);
    return out;
}

std::string RecordingAudioBackend::Describe(const Call& call) {
    std::ostringstream out;
    switch (call.kind) {
    case CallKind::LoadClip: out << "LoadClip " << call.path; break;
    case CallKind::PlayMusic: out << "PlayMusic " << Named(call.path) << ' ' << call.volume; break;
    case CallKind::StopMusic: out << "StopMusic"; break;
    case CallKind::SetMusicMuted: out << "SetMusicMuted " << (call.muted ? "true" : "false"); break;
    case CallKind::PlaySound: out << "PlaySound " << Named(call.path) << ' ' << call.volume; break;
    case CallKind::SetSoundMuted: out << "SetSoundMuted " << (call.muted ? "true" : "false"); break;
    }
    return out.str();
}

}  // namespace Engine
