#include "game/world/replay/replay_services.h"

#include <random>
#include <stdexcept>
#include <string>

#include "engine/tasks/completed_task.h"
#include "game/services/booster_info.h"
#include "game/services/skin_info.h"

namespace Ruskel::Replay {

namespace {

// Only Value carries information; the remaining getters give empty or zero answers, and SetLevel
// does nothing.
class FixedBoosterInfo final : public IBoosterInfo {
public:
    explicit FixedBoosterInfo(double value) : value_(value) {}
    std::string Name() const override { return {}; }
    std::string Description() const override { return {}; }
    int Level() const override { return 0; }
    void SetLevel(int) override {}
    int MaxLevel() const override { return 0; }
    int Cost() const override { return 0; }
    double Value() const override { return value_; }
    std::string FormatDescription(double) const override { return {}; }

private:
    double value_;
};

class FixedSkinInfo final : public ISkinInfo {
public:
    explicit FixedSkinInfo(bool selected) : selected_(selected) {}
    std::string Name() const override { return {}; }
    std::string Description() const override { return {}; }
    int Cost() const override { return 0; }
    bool IsOwned() const override { return true; }
    void SetOwned(bool) override {}
    bool IsSelected() const override { return selected_; }
    double GetBoosterValue(Booster) const override { return 0; }

private:
    bool selected_;
};

// Relies on the skins being numbered from 0 without gaps: with 3 entries in kAllSkins, 0 to 2 pass
// and 3 throws.
void CheckSkin(Skin skin) {
    const int value = static_cast<int>(skin);
    if (value < 0 || value >= static_cast<int>(kAllSkins.size()))
        throw std::invalid_argument("unknown skin " + std::to_string(value));
}

}  // namespace

RandomFloat SeededRandomFloat(std::uint32_t seed) {
    // Shared, so copies of the returned function continue one sequence instead of each replaying
    // it from the start.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator](float lo, float hi) {
        // Dividing by the generator's largest value lets unit reach exactly 1: for lo 2 and hi 5,
        // a draw of 0 gives 2 and the largest draw gives 5. The standard distributions may differ
        // between libraries, so the scaling is done by hand.
        const double unit = static_cast<double>((*generator)()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(lo + (hi - lo) * unit);
    };
}

Engine::Task<bool> RecordingAudioManager::Initialize() { return Engine::FromResult(true); }

// Records whether or not sound is enabled, and stores the sound before telling the listener.
void RecordingAudioManager::PlaySound(Ovra::AudioId id) {
    const auto sound = static_cast<Audio>(id.Value());
    sounds_.push_back(sound);
    if (listener_) listener_(sound);
}

Engine::Task<bool> FixedBoosterManager::Initialize() { return Engine::FromResult(true); }

std::shared_ptr<IBoosterInfo> FixedBoosterManager::GetInfo(Booster booster) const {
    switch (booster) {
        case Booster::ShieldTime: return std::make_shared<FixedBoosterInfo>(shieldTime_);
        case Booster::CoinAddicted: return std::make_shared<FixedBoosterInfo>(coinAddicted_);
        case Booster::CoinBonus: return std::make_shared<FixedBoosterInfo>(0);
    }
    throw std::invalid_argument("unknown booster " + std::to_string(static_cast<int>(booster)));
}

Engine::Task<bool> FixedSkinManager::Initialize() { return Engine::FromResult(true); }

void FixedSkinManager::SetCurrentSkin(Skin skin) {
    // Checked before the assignment, so an unknown skin throws and leaves the current one as it
    // was.
    CheckSkin(skin);
    current_ = skin;
}

std::shared_ptr<ISkinInfo> FixedSkinManager::GetInfo(Skin skin) const {
    CheckSkin(skin);
    // Whether the skin is selected is fixed here; an info fetched earlier does not follow a later
    // SetCurrentSkin.
    return std::make_shared<FixedSkinInfo>(skin == current_);
}

}  // namespace Ruskel::Replay
