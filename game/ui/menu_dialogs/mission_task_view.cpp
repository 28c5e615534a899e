/*
 * Runs one mission task row, from display to claim. SetTask copies the task and its index, fills
 * the widgets and picks which button shows. Both buttons lead to OnButtonPressed: a finished task
 * goes straight to Claim, an unfinished one through Skip, which awaits a rewarded ad first. Claim
 * stores the claim and the credit in one transaction, then updates the row's copy and notifies the
 * owner through onClaimTaskReward.
 */
#include "game/ui/menu_dialogs/mission_task_view.h"

#include <exception>
#include <map>

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/data_manager.h"
#include "framework/service_locator.h"
#include "framework/utils.h"
#include "game/common/audio_ids.h"
#include "game/ui/menu_dialogs/dialog_widgets.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

std::string MissionTaskView::TaskIconPath(std::string_view action) {
    // Built once on first call; the views point at string literals, which live as long as the
    // program. "revive", for instance, gives "Images/Icon/missions/icon_revive". An unknown action
    // leaves the path ending in a slash, which SetTask tests for.
    static const std::map<std::string_view, std::string_view> kIcons = {
        {"three_star", "missions/complete_level_3star"},  {"upgrade_coin_bonus", "icon_coin_bonus"},
        {"revive", "missions/icon_revive"},               {"full_dot", "missions/complete_level_fulldot"},
        {"collect_star", "missions/collect_star"},        {"open_chest", "normal_chest"},
        {"upgrade_coin_addicted", "icon_coin_addicted"},  {"open_free_chest", "free_chest"},
        {"buy_shield", "missions/buy_shield"},            {"use_shield", "icon_shield"},
        {"upgrade_shield_time", "icon_shield_time"},      {"complete_level", "missions/complete_level"},
    };
    const auto found = kIcons.find(action);
    return "Images/Icon/" + std::string(found != kIcons.end() ? found->second : std::string_view());
}

void MissionTaskView::Awake() {
    adsManager_ = Ovra::ServiceLocator::Resolve<IAdsManager>();
    audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    missionManager_ = Ovra::ServiceLocator::Resolve<IMissionManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
}

void MissionTaskView::SetTask(const MissionTask& task, std::size_t index) {
    task_ = task;
    index_ = index;
    if (icon != nullptr) {
        const std::string path = TaskIconPath(task.action);
        // "Images/Icon/" alone names no picture: the icon stays empty.
        icon->SetSprite(path.back() == '/' ? Engine::Sprite() : Engine::Sprite::Load(path));
        icon->SetEnabled(path.back() != '/');
    }
    if (missionName != nullptr) missionName->SetText(task.name);
    // Progress 2 of 5 fills the bar to 0.4. A value of 0 would divide by zero, so it shows a full
    // bar, in line with the finished test in UpdateButtons.
    if (progress != nullptr) progress->SetValue(task.value > 0 ? static_cast<float>(task.progress) / task.value : 1.0f);
    UpdateButtons();
}

// Exactly one of the two buttons is active, since they share the same place in the row. After a
// claim, progress equals value, so the claim button is the one that stays, no longer interactable.
void MissionTaskView::UpdateButtons() {
    const bool finished = task_.progress >= task_.value;
    if (claimButton != nullptr) {
        claimButton->GetObject().SetActive(finished);
        claimButton->SetInteractable(!task_.claimed);
    }
    if (skipButton != nullptr) {
        skipButton->GetObject().SetActive(!finished);
        skipButton->SetInteractable(!task_.claimed);
    }
}

void MissionTaskView::OnButtonPressed() {
    if (audioManager_) audioManager_->PlaySound(Audio::Tap);
    if (task_.claimed) return;
    if (task_.progress >= task_.value) {
        Claim();
        return;
    }
    // A Ref rather than this, because the row may be destroyed while the ad is running.
    Engine::Ref<MissionTaskView> self(this);
    Ovra::Utils::NoAwait([self] { return Skip(self); });
}

// Static, with the Ref taken by value, so the coroutine keeps its own copy and does not depend on
// the row staying alive. The ads manager is likewise held by a local shared_ptr across the await.
Engine::Task<> MissionTaskView::Skip(Engine::Ref<MissionTaskView> self) {
    std::shared_ptr<IAdsManager> ads = self->adsManager_;
    AdAnswer answer{false, {}};
    try {
        answer = co_await ads->ShowRewardedAd();
    } catch (const std::exception&) {
        answer = {false, {}};  // a faulted request grants nothing, like a failed one
    }
    // The row is looked up again after the await: it may be gone, or the ad may not have earned
    // the reward. In either case nothing is claimed and the task stays as it was.
    MissionTaskView* view = self.Get();
    if (view == nullptr || !answer.first) co_return;
    // Claim updates the buttons but not the bar, so a skipped task has its bar filled here.
    if (view->progress != nullptr) view->progress->SetValue(1.0f);
    view->Claim();
}

void MissionTaskView::Claim() {
    // Checked again although OnButtonPressed did so: skip stays pressable while an ad is awaited,
    // so two requests may both succeed, and the second must not credit twice.
    if (task_.claimed) return;
    {
        // The claim and the reward land together: a kill in between must neither lose the reward nor
        // leave it claimable again.
        const auto data = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
        Ovra::DataTransaction exchange(*data);
        missionManager_->ClaimMissionTaskReward(index_);
        if (!task_.rewards.empty()) storeManager_->AddBalance(task_.rewards.front().name, task_.rewards.front().count);
    }
    task_.claimed = true;
    // Needed for a skipped task, whose progress was still short; without it UpdateButtons would
    // keep showing skip.
    task_.progress = task_.value;
    UpdateButtons();
    // The owner is told last, when the credit is stored and the row is up to date. The test
    // matters because calling an empty std::function throws.
    if (onClaimTaskReward) onClaimTaskReward();
}

MissionTaskView& MissionTaskView::AddTo(Engine::Object& parent, std::string name) {
    using namespace Engine;
    Object& row = Ui::AddNode(parent, std::move(name), {0.5f, 0}, {820, 200});
    UiStyle::AddPanel(row).SetRaycastTarget(false);
    auto& view = row.AddComponent<MissionTaskView>();
    view.icon = &Ui::AddImage(Ui::AddNode(row, "Icon", {0, 0.5f}, {120, 120}, {30, 0}), Sprite());
    view.icon->SetPreserveAspect(true);
    view.missionName = &Ui::AddText(Ui::AddNode(row, "Name", {0, 0.33f}, {360, 60}, {175, 0}), "", UiStyle::kSmallSize,
                                    UiStyle::kInk, TextAlignment::Left);
    view.missionName->SetBestFit(true, 22);
    view.progress = &DialogWidgets::AddProgressBar(Ui::AddNode(row, "Progress", {0, 0.70f}, {360, 36}, {175, 0}));
    // One handler serves both buttons; OnButtonPressed decides between claim and skip from the
    // task's progress, not from the button pressed.
    const auto press = Engine::BindWeak(&view, &MissionTaskView::OnButtonPressed);
    Object& claim = Ui::AddNode(row, "Claim", {1, 0.5f}, {190, 110}, {-30, 0});
    view.claimButton = &UiStyle::AddLabelButton(claim, UiStyle::ButtonColour::Green, "CLAIM", 44);
    view.claimButton->AddListener(press);
    Object& skip = Ui::AddNode(row, "Skip", {1, 0.5f}, {190, 110}, {-30, 0});
    view.skipButton = &UiStyle::AddLabelButton(skip, UiStyle::ButtonColour::Blue, "SKIP", 44);
    view.skipButton->AddListener(press);
    return view;
}

}  // namespace Ruskel
