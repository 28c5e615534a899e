#pragma once
// One button of the level map: the level's number (shown one-based), its star row, and a locked or an
// unlocked look. A press on an unlocked button plays the tap, logs "track_select_level" and tells the
// button's observers the (zero-based) level; a locked button is not interactable.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_manager.h"
#include "game/ui/menu/level_button_observer.h"

namespace Engine {
class Button;
class Object;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class StarLayer;

class LevelButton : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/LevelButton";

    int Level() const { return level_; }
    void SetLevel(int level);
    int Stars() const;
    void SetStars(int stars);
    bool IsUnlocked() const { return unlocked_; }
    void SetUnlocked(bool unlocked);
    Ovra::IObserverManager<LevelButtonObserver>& ObserverManager() { return observers_; }

    // Bound to the button.
    void OnPressed();

    // Layout (set by the template).
    Engine::Sprite enabledButtonSprite;
    Engine::Sprite disabledButtonSprite;
    Engine::Object* lockedLayer = nullptr;
    Engine::Object* unlockedLayer = nullptr;
    Engine::UiText* levelText = nullptr;
    StarLayer* starLayer = nullptr;
    Engine::Button* button = nullptr;
    Engine::UiImage* buttonImage = nullptr;

    // Builds the template's objects under the root (registered as TemplatePath).
    static void Build(Engine::Object& root);

protected:
    void Awake() override;

private:
    void Initialize();
    void UpdateLevel();
    void UpdateUnlocked();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    bool initialized_ = false;
    int level_ = 0;
    bool unlocked_ = false;
    Ovra::ObserverManager<LevelButtonObserver> observers_;
};

}  // namespace Ruskel
