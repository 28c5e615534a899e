/*
 * Makes the templates of the dialogs, bars and level button known in a single pass. Each class
 * hands over its own path and build function through RegisterTemplate; the level button has its
 * path and builder passed to the UI builder directly. A class left out could not be instantiated
 * by its path unless it registers itself on demand, as TutorialDialog::Create does.
 */
#include "game/ui/ui_templates.h"

#include "game/ui/dialogs/block_dialog.h"
#include "game/ui/dialogs/confirm_dialog.h"
#include "game/ui/dialogs/info_dialog.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/level/level_completed_dialog.h"
#include "game/ui/level/level_failed_dialog.h"
#include "game/ui/level/pause_dialog.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/level/revive_dialog.h"
#include "game/ui/rewards/lucky_wheel_dialog.h"
#include "game/ui/rewards/open_chest_dialog.h"
#include "game/ui/rewards/reward_dialog.h"
#include "game/ui/tutorial/tutorial_dialog.h"
#include "game/ui/widgets/dot_progress_bar.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/ui/widgets/star_layer.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/menu_dialogs/feedback_dialog.h"
#include "game/ui/menu_dialogs/mission_dialog.h"
#include "game/ui/menu_dialogs/rate_dialog.h"
#include "game/ui/menu_dialogs/refill_dialog.h"
#include "game/ui/menu_dialogs/settings_dialog.h"
#include "game/ui/shop/shop_dialog.h"

namespace Ruskel {

void RegisterUiTemplates() {
    TransitionLayer::RegisterTemplate();
    BlockDialog::RegisterTemplate();
    InfoDialog::RegisterTemplate();
    ConfirmDialog::RegisterTemplate();
    GoldBar::RegisterTemplate();
    // EnergyBar, like DotProgressBar below, has no create function that registers on demand, so
    // its path depends on this call.
    EnergyBar::RegisterTemplate();
    StarLayer::RegisterTemplate();
    DotProgressBar::RegisterTemplate();
    PlayDialog::RegisterTemplate();
    PauseDialog::RegisterTemplate();
    ReviveDialog::RegisterTemplate();
    LevelCompletedDialog::RegisterTemplate();
    LevelFailedDialog::RegisterTemplate();
    LuckyWheelDialog::RegisterTemplate();
    RewardDialog::RegisterTemplate();
    OpenChestDialog::RegisterTemplate();
    // This also registers the tutorial step templates, so they need no line of their own here.
    TutorialDialog::RegisterTemplate();
    // Menu, level map, shop and menu dialogs.
    Engine::Ui::RegisterTemplate(LevelButton::TemplatePath, &LevelButton::Build);
    ShopDialog::RegisterTemplate();
    SettingsDialog::RegisterTemplate();
    RateDialog::RegisterTemplate();
    FeedbackDialog::RegisterTemplate();
    RefillDialog::RegisterTemplate();
    MissionDialog::RegisterTemplate();
}

}  // namespace Ruskel
