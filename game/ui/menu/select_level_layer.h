#pragma once
// The paged level map: one LevelPage, the left and right arrows, the page shown and the number of
// levels. The page always lies within the existing pages (0 levels still make one page); each arrow
// shows only when there is a page on its side. Choices of the page are re-raised to the map's observers.
#include <memory>

#include "engine/core/component.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_handle.h"
#include "framework/observer_manager.h"
#include "game/services/level_manager.h"
#include "game/ui/menu/level_button_observer.h"

namespace Engine {
class Object;
}

namespace Ruskel {

class LevelPage;

class SelectLevelLayer : public Engine::Component {
public:
    static constexpr int LevelsPerPage = 9;

    int CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int page);
    int MaxLevel() const { return maxLevel_; }
    void SetMaxLevel(int maxLevel);
    int PageCount() const { return pageCount_; }
    Ovra::IObserverManager<LevelButtonObserver>& ObserverManager() { return observers_; }

    // Initialize, then the page that holds the level (level / 9, toward zero).
    void SetCurrentLevel(int level);
    void Initialize();

    // Bound to the arrows.
    void OnLeftButtonPressed();
    void OnRightButtonPressed();

    // Layout.
    LevelPage* levelPage = nullptr;
    Engine::Object* leftButton = nullptr;
    Engine::Object* rightButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCurrentPage();
    void UpdateMaxLevel();
    void UpdateButtons();
    void Page(int step, const char* button);

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<ILevelManager> levelManager_;
    Ovra::ObserverHandle handle_;
    bool initialized_ = false;
    int currentPage_ = 0;
    int pageCount_ = 1;
    int maxLevel_ = 0;
    Ovra::ObserverManager<LevelButtonObserver> observers_;
};

}  // namespace Ruskel
