#pragma once
// The services a level reads, in a form for headless runs: a silent audio service that records what is
// played, and booster and skin services with fixed values. The replay driver registers them; tools and
// tests may register them on their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_manager.h"
#include "framework/scoped_service.h"
#include "game/common/audio_ids.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"
#include "game/world/handlers/random_handler.h"

namespace Ruskel::Replay {

// Uniform draws from [lo, hi], both ends included, from one std::mt19937 with this seed: the same seed
// gives the same draws on every platform.
RandomFloat SeededRandomFloat(std::uint32_t seed);

// Plays nothing; remembers every sound (music too) and tells the listener, if any.
class RecordingAudioManager final : public Ovra::IAudioManager {
public:
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}
    bool IsMusicEnabled() const override { return musicEnabled_; }
    void SetMusicEnabled(bool enabled) override { musicEnabled_ = enabled; }
    bool IsSoundEnabled() const override { return soundEnabled_; }
    void SetSoundEnabled(bool enabled) override { soundEnabled_ = enabled; }
    void PlayMusic(Ovra::AudioId id) override { music_.push_back(static_cast<Audio>(id.Value())); }
    void PlaySound(Ovra::AudioId id) override;

    const std::vector<Audio>& Sounds() const { return sounds_; }
    const std::vector<Audio>& Music() const { return music_; }
    void SetListener(std::function<void(Audio)> listener) { listener_ = std::move(listener); }

private:
    bool musicEnabled_ = true;
    bool soundEnabled_ = true;
    std::vector<Audio> sounds_;
    std::vector<Audio> music_;
    std::function<void(Audio)> listener_;
};

// Every booster at level 0 with a fixed value.
class FixedBoosterManager final : public Ovra::ObserverManager<BoosterObserver>, public virtual IBoosterManager {
public:
    // shieldTime: seconds of shield; coinAddicted: the chance that a dot tile becomes a coin.
    FixedBoosterManager(double shieldTime, double coinAddicted) : shieldTime_(shieldTime), coinAddicted_(coinAddicted) {}

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}
    std::span<const Booster> AllBoosters() const override { return kAllBoosters; }
    std::shared_ptr<IBoosterInfo> GetInfo(Booster booster) const override;

private:
    double shieldTime_;
    double coinAddicted_;
};

// One current skin; no skin has a booster bonus.
class FixedSkinManager final : public ISkinManager {
public:
    explicit FixedSkinManager(Skin current) : current_(current) {}

    Engine::Task<bool> Initialize() override;
    void Destroy() override {}
    Skin CurrentSkin() const override { return current_; }
    void SetCurrentSkin(Skin skin) override;
    std::span<const Skin> AllSkins() const override { return kAllSkins; }
    std::shared_ptr<ISkinInfo> GetInfo(Skin skin) const override;

private:
    Skin current_;
};

// Registers the three services above for its lifetime, then puts back what was registered before.
class ScopedReplayServices {
public:
    ScopedReplayServices(double shieldTime, double coinAddicted, Skin skin)
        : audio_(std::make_shared<RecordingAudioManager>()),
          boosters_(std::make_shared<FixedBoosterManager>(shieldTime, coinAddicted)),
          skins_(std::make_shared<FixedSkinManager>(skin)) {}

    RecordingAudioManager& Audio() const { return static_cast<RecordingAudioManager&>(*audio_); }

private:
    Ovra::ScopedService<Ovra::IAudioManager> audio_;
    Ovra::ScopedService<IBoosterManager> boosters_;
    Ovra::ScopedService<ISkinManager> skins_;
};

}  // namespace Ruskel::Replay
