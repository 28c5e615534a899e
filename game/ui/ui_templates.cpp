#include "game/ui/ui_templates.h"

#include "game/ui/framework/block_dialog.h"
#include "game/ui/framework/confirm_dialog.h"
#include "game/ui/framework/info_dialog.h"
#include "game/ui/framework/transition_layer.h"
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
    EnergyBar::RegisterTemplate();
    StarLayer::RegisterTemplate();
    DotProgressBar::RegisterTemplate();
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
