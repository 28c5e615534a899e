#include "game/ui/ui_templates.h"

#include "game/ui/framework/block_dialog.h"
#include "game/ui/framework/confirm_dialog.h"
#include "game/ui/framework/info_dialog.h"
#include "game/ui/framework/transition_layer.h"
#include "game/ui/widgets/dot_progress_bar.h"
#include "game/ui/widgets/energy_bar.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/ui/widgets/star_layer.h"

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
}

}  // namespace Ruskel
