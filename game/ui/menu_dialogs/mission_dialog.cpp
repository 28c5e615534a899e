/*
 * Shows the current mission as task rows with a finished count, and claims the mission's own
 * reward. Awake copies the mission into mission_ and hands each row its task and a callback. A row
 * credits its task by itself and then calls back, so that the dialog can bring its copy up to
 * date, redraw the count and show a reward. The claim-all button goes through OnButtonPressed,
 * which credits the mission reward inside a data transaction before anything is shown.
 */
#include "game/ui/menu_dialogs/mission_dialog.h"

#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/data_manager.h"
#include "framework/service_locator.h"
#include "game/common/audio_ids.h"
#include "game/services/mission_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/menu_dialogs/mission_task_view.h"
#include "game/ui/rewards/reward_dialog.h"
#include "game/ui/menu_dialogs/dialog_widgets.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

MissionDialog* MissionDialog::Create() {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return Engine::Ui::Instantiate<MissionDialog>(kTemplatePath);
}

void MissionDialog::Awake() {
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    analyticsManager_->PushScreen("mission_dialog");
    mission_ = Ovra::ServiceLocator::Resolve<IMissionManager>()->GetCurrentMission();
    Engine::Ref<MissionDialog> self(this);
    // Bounded by both lists, so a mission with fewer tasks leaves the remaining rows unset, and
    // surplus tasks get no row. The index i names the same task in the row, in mission_ and in the
    // mission manager.
    for (std::size_t i = 0; i < taskViews.size() && i < mission_.tasks.size(); ++i) {
        taskViews[i]->SetTask(mission_.tasks[i], i);
        // Runs at the end of the row's Claim, after the reward was credited. The row changed its
        // own copy of the task, so the same change is repeated here; without it FinishedTasks
        // would miss a skipped task. For example, a task at 2 of 5 that is skipped becomes 5 of 5,
        // and a count of 1 rises to 2.
        taskViews[i]->onClaimTaskReward = [self, i] {
            MissionDialog* dialog = self.Get();
            if (dialog == nullptr) return;
            dialog->mission_.tasks[i].claimed = true;
            dialog->mission_.tasks[i].progress = dialog->mission_.tasks[i].value;
            dialog->UpdateProgress();
            if (!dialog->mission_.tasks[i].rewards.empty()) dialog->ShowReward();
        };
    }
    UpdateProgress();
    UpdateButton();
}

void MissionDialog::OnDestroy() {
    // Pops only if Awake obtained the manager, which keeps the pop paired with its push.
    if (analyticsManager_) analyticsManager_->PopScreen();
    Dialog::OnDestroy();
}

// Goes by progress alone, so a finished task counts whether or not its own reward was claimed. A
// task with value 0 counts from the start.
int MissionDialog::FinishedTasks() const {
    int n = 0;
    for (const MissionTask& task : mission_.tasks) n += task.progress >= task.value ? 1 : 0;
    return n;
}

void MissionDialog::UpdateProgress() {
    const int n = FinishedTasks();
    // The 3 matches the number of rows made in Build and the count tested in OnButtonPressed;
    // change them together. The cast keeps the fraction: 2 finished tasks give about 0.67, where
    // integer division would give 0.
    if (progress != nullptr) progress->SetValue(static_cast<float>(n) / 3.0f);
    if (progressText != nullptr) progressText->SetText(std::to_string(n) + "/3");
}

void MissionDialog::UpdateButton() {
    // Depends on the claim alone. With unfinished tasks the button still takes presses, and
    // OnButtonPressed turns them down after the tap sound.
    if (button != nullptr) button->SetInteractable(!mission_.claimed);
    if (buttonImage != nullptr) buttonImage->SetColor(mission_.claimed ? Engine::Color{0.5f, 0.5f, 0.5f, 1} : Engine::Color::White());
}

void MissionDialog::OnButtonPressed() {
    Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>()->PlaySound(Audio::Tap);
    if (FinishedTasks() != 3 || mission_.claimed) return;
    {
        // The claim and the reward land together: a kill in between must neither lose the reward nor
        // leave it claimable again.
        const auto data = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
        // Lives until the closing brace, so the claim and the credit both fall within it, while
        // the redraw and the reward dialog come after it has ended.
        Ovra::DataTransaction exchange(*data);
        Ovra::ServiceLocator::Resolve<IMissionManager>()->ClaimCurrentMissionReward();
        // Credited at claim time, so a game that ends while the reward is shown loses nothing.
        if (!mission_.rewards.empty()) {
            // Credits the first reward of the list; further entries are not read here.
            Ovra::ServiceLocator::Resolve<IStoreManager>()->AddBalance(mission_.rewards.front().name,
                                                                       mission_.rewards.front().count);
        }
    }
    // mission_ is the dialog's own copy, so the claim is recorded here too. This is what blocks a
    // second press and greys the button.
    mission_.claimed = true;
    UpdateButton();
    if (!mission_.rewards.empty()) ShowReward();
}

// The reward has been credited already: the dialog only shows it (it is given no item to credit).
void MissionDialog::ShowReward() {
    Engine::Canvas* canvas = Canvas();
    // Without a canvas the reward is just not displayed; the balance was already changed by the
    // caller or by the row.
    if (canvas == nullptr) return;
    if (RewardDialog* reward = RewardDialog::Create()) reward->Show(*canvas);
}

void MissionDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &MissionDialog::Build); }

// The frame "MISSIONS" with three task rows, the progress bar with "n/3" and CLAIM ALL.
void MissionDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<MissionDialog>();
    auto& base = root.AddComponent<DialogBase>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& frameNode = Ui::AddNode(root, "Background", {0.5f, 0.5f}, {940, 1240});
    DialogBackground& frame = DialogBackground::Build(frameNode, "MISSIONS");
    Object& rows = Ui::AddStretched(frameNode, "Tasks", 60, 140, 60, 380);
    auto& column = rows.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(24);
    column.SetAlignment({0.5f, 0});
    // The order of creation matters: Awake pairs row i with task i.
    for (int i = 0; i < 3; ++i) dialog.taskViews.push_back(&MissionTaskView::AddTo(rows, "Task" + std::to_string(i)));
    dialog.progress = &DialogWidgets::AddProgressBar(Ui::AddNode(frameNode, "Progress", {0, 1}, {560, 44}, {70, -300}));
    dialog.progressText = &Ui::AddText(Ui::AddNode(frameNode, "Count", {1, 1}, {160, 70}, {-70, -288}), "0/3",
                                       UiStyle::kBodySize, UiStyle::kInk);
    Object& claim = Ui::AddNode(frameNode, "ClaimAll", {0.5f, 1}, {420, 150}, {0, -140});
    dialog.button = &UiStyle::AddLabelButton(claim, UiStyle::ButtonColour::Orange, "CLAIM ALL");
    dialog.buttonImage = claim.GetComponent<UiImage>();
    dialog.button->AddListener(Engine::BindWeak(&dialog, &MissionDialog::OnButtonPressed));
    base.tapOutside = false;
    base.fadeBackground = fade.GetComponent<Button>();
    base.closeBtn = frame.CloseButton();
}

}  // namespace Ruskel
