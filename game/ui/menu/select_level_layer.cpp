/*
 * Holds the current page and the page count, and keeps the level page and the two arrows in step
 * with them. Arrow presses and outside calls both go through SetCurrentPage, and UpdateButtons
 * brings the page back into range. Level choices from the page are passed on to this layer's own
 * observers.
 */
#include "game/ui/menu/select_level_layer.h"

#include "engine/core/object.h"
#include "framework/service_locator.h"
#include "game/common/audio_ids.h"
#include "game/services/click_event.h"
#include "game/ui/menu/level_page.h"

namespace Ruskel {

void SelectLevelLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    levelManager_ = Ovra::ServiceLocator::Resolve<ILevelManager>();
}

void SelectLevelLayer::Awake() {
    Initialize();
    UpdateCurrentPage();
    UpdateMaxLevel();
    UpdateButtons();
    if (levelPage != nullptr) {
        // Set after the index and the maximum: a page still at its default of zero buttons creates
        // none for those, so the buttons are made and filled once, here.
        levelPage->SetLevelsPerPage(LevelsPerPage);
        handle_.Bind(levelPage->ObserverManager()).AddObserver({.LevelSelected = [this](int level) {
            observers_.DispatchEvent([level](const LevelButtonObserver& o) {
                if (o.LevelSelected) o.LevelSelected(level);
            });
        }});
    }
}

void SelectLevelLayer::OnDestroy() { handle_.Clear(); }

void SelectLevelLayer::SetCurrentLevel(int level) {
    Initialize();
    SetCurrentPage(level / LevelsPerPage);
}

void SelectLevelLayer::SetCurrentPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    Initialize();
    UpdateCurrentPage();
    UpdateButtons();
}

void SelectLevelLayer::SetMaxLevel(int maxLevel) {
    if (maxLevel == maxLevel_) return;
    maxLevel_ = maxLevel;
    Initialize();
    UpdateMaxLevel();
    UpdateButtons();
}

void SelectLevelLayer::UpdateCurrentPage() {
    if (levelPage != nullptr) levelPage->SetPageIndex(currentPage_);
}

void SelectLevelLayer::UpdateMaxLevel() {
    // Rounds up: with 9 per page, 18 levels give 17 / 9 + 1 = 2 pages and 19 give 3. Zero levels
    // still give one page, since -1 / 9 truncates to 0.
    pageCount_ = (maxLevel_ - 1) / LevelsPerPage + 1;
    if (levelPage != nullptr) levelPage->SetMaxLevel(maxLevel_);
}

void SelectLevelLayer::UpdateButtons() {
    int page = currentPage_;
    // The upper limit comes first and zero last, so the result is never negative. Page 5 of 3
    // becomes 2, the level page is told again, and only the left arrow stays visible.
    if (page > pageCount_ - 1) page = pageCount_ - 1;
    if (page < 0) page = 0;
    if (page != currentPage_) {
        currentPage_ = page;
        UpdateCurrentPage();
    }
    if (leftButton != nullptr) leftButton->SetActive(currentPage_ > 0);
    if (rightButton != nullptr) rightButton->SetActive(currentPage_ < pageCount_ - 1);
}

void SelectLevelLayer::Page(int step, const char* button) {
    Initialize();
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(ClickEvent(button));
    // A step past either end needs no check here, since SetCurrentPage ends in UpdateButtons,
    // which pulls the page back.
    SetCurrentPage(currentPage_ + step);
    UpdateButtons();
}

void SelectLevelLayer::OnLeftButtonPressed() { Page(-1, "left"); }
void SelectLevelLayer::OnRightButtonPressed() { Page(+1, "right"); }

}  // namespace Ruskel
