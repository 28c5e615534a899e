/*
 * Takes the pending notice from the data service and, when there is one, puts its text into an
 * info dialog.
 */
#include "game/ui/menu/damaged_save_notice.h"

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "framework/service_locator.h"
#include "game/services/default_data_manager.h"
#include "game/ui/dialogs/info_dialog.h"

namespace Ruskel::DamagedSaveNotice {

std::string Text(const std::string& keptAt) {
    return "Your saved progress could not be read; a new game was started. The old file is kept at " + keptAt;
}

void ShowOnce(Engine::Canvas& canvas) {
    // The notice belongs to the concrete DefaultDataManager, not to the interface, hence the cast.
    // With another implementation it gives null and nothing is shown.
    const auto data = std::dynamic_pointer_cast<DefaultDataManager>(Ovra::ServiceLocator::Resolve<Ovra::IDataManager>());
    if (!data) return;
    const std::optional<std::string> keptAt = data->TakeDamagedFileNotice();
    if (!keptAt) return;
    InfoDialog* info = InfoDialog::Show(canvas);
    if (info == nullptr) return;
    info->SetContent(Text(*keptAt));
    // A path is long: smaller type keeps the whole notice above the dialog's button.
    constexpr float kNoticeSize = 36;
    // The text is reached through child names in the dialog's template; if one is missing, the
    // message stays and just keeps its usual size.
    if (Engine::Object* layer = info->GetObject().FindChild("Layer")) {
        if (Engine::Object* content = layer->FindChild("Content")) {
            if (auto* text = content->GetComponent<Engine::UiText>()) text->SetFontSize(kNoticeSize);
        }
    }
}

}  // namespace Ruskel::DamagedSaveNotice
