/*
 * Maps a page index onto a pool of level buttons. Each setter that changes a value runs
 * UpdateDisplay, which fetches or creates the buttons, fills them from the level manager and hides
 * the spare ones. Presses travel back through one observer per button to the page's own observers.
 */
#include "game/ui/menu/level_page.h"

#include "engine/core/object.h"

#include <algorithm>
#include <string>
#include "engine/ui/ui_builder.h"
#include "framework/service_locator.h"
#include "game/services/level_info.h"
#include "game/ui/menu/level_button.h"

namespace Ruskel {

void LevelPage::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    levelManager_ = Ovra::ServiceLocator::Resolve<ILevelManager>();
    levelButtons_.clear();
}

void LevelPage::Awake() {
    Initialize();
    UpdateDisplay();
}

// Drops the button observers, whose callbacks capture this page.
void LevelPage::OnDestroy() { handle_.Clear(); }

void LevelPage::SetLevelsPerPage(int value) {
    if (value == levelsPerPage_) return;
    levelsPerPage_ = value;
    Initialize();
    UpdateDisplay();
}

void LevelPage::SetMaxLevel(int value) {
    if (value == maxLevel_) return;
    maxLevel_ = value;
    Initialize();
    UpdateDisplay();
}

void LevelPage::SetPageIndex(int value) {
    if (value == pageIndex_) return;
    pageIndex_ = value;
    Initialize();
    UpdateDisplay();
}

void LevelPage::UpdateDisplay() {
    for (int i = 0; i < levelsPerPage_; ++i) {
        LevelButton* button = GetButton(i);
        if (button == nullptr) continue;
        // With 9 per page, page 2 and i = 4 the level is 22. If maxLevel_ is 20, only levels 18
        // and 19 show and the other seven buttons are hidden.
        const int level = pageIndex_ * levelsPerPage_ + i;
        if (level < maxLevel_) {
            button->SetLevel(level);
            button->GetObject().SetActive(true);
            const std::shared_ptr<ILevelInfo> info = levelManager_->GetLevelInfo(level);
            button->SetStars(info->Stars());
            button->SetUnlocked(info->IsUnlocked());
        } else {
            button->GetObject().SetActive(false);
        }
    }
    // Hides buttons left over from a larger page size: going from 9 to 6 hides indexes 6 to 8. The
    // max with 0 keeps a negative size from becoming a huge unsigned index.
    for (std::size_t i = static_cast<std::size_t>(std::max(levelsPerPage_, 0)); i < levelButtons_.size(); ++i) {
        levelButtons_[i]->GetObject().SetActive(false);
    }
}

// A new button is appended, so it lands at `index` only when indexes are asked for in order from
// 0, as UpdateDisplay does. Skipping one would shift every later button.
LevelButton* LevelPage::GetButton(int index) {
    if (index < static_cast<int>(levelButtons_.size())) return levelButtons_[static_cast<std::size_t>(index)];
    if (levelButtonPrefab == nullptr || contentLayer == nullptr) return nullptr;
    auto* button = Engine::Ui::Instantiate<LevelButton>(levelButtonPrefab, contentLayer);
    if (button == nullptr) return nullptr;
    button->GetObject().SetName("Button" + std::to_string(index));
    handle_.Bind(button->ObserverManager()).AddObserver({.LevelSelected = [this](int level) {
        observers_.DispatchEvent([level](const LevelButtonObserver& o) {
            if (o.LevelSelected) o.LevelSelected(level);
        });
    }});
    levelButtons_.push_back(button);
    return button;
}

}  // namespace Ruskel
