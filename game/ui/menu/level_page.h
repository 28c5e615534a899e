#pragma once
// One page of the level map: LevelsPerPage buttons for the levels PageIndex * LevelsPerPage onwards.
// Buttons are made on demand, in index order, and reused for every later page; levels at or beyond
// MaxLevel leave their buttons inactive. A button's choice is re-raised to the page's observers.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/observer_handle.h"
#include "framework/observer_manager.h"
#include "game/services/level_manager.h"
#include "game/ui/menu/level_button_observer.h"

namespace Engine {
class Object;
}

namespace Ruskel {

class LevelButton;

class LevelPage : public Engine::Component {
public:
    int LevelsPerPage() const { return levelsPerPage_; }
    void SetLevelsPerPage(int value);
    int MaxLevel() const { return maxLevel_; }
    void SetMaxLevel(int value);
    int PageIndex() const { return pageIndex_; }
    void SetPageIndex(int value);
    Ovra::IObserverManager<LevelButtonObserver>& ObserverManager() { return observers_; }

    // The buttons made so far, in creation order.
    const std::vector<LevelButton*>& Buttons() const { return levelButtons_; }

    // Layout: the template of one button and the parent the buttons are made under.
    const char* levelButtonPrefab = nullptr;
    Engine::Object* contentLayer = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void UpdateDisplay();
    LevelButton* GetButton(int index);

    std::shared_ptr<ILevelManager> levelManager_;
    Ovra::ObserverHandle handle_;
    std::vector<LevelButton*> levelButtons_;
    bool initialized_ = false;
    int levelsPerPage_ = 0;
    int maxLevel_ = 0;
    int pageIndex_ = 0;
    Ovra::ObserverManager<LevelButtonObserver> observers_;
};

}  // namespace Ruskel
