#include "game/ui/menu/damaged_save_notice.h"

#include <memory>
#include <optional>

#include "framework/service_locator.h"
#include "game/services/default_data_manager.h"
#include "game/ui/framework/info_dialog.h"

namespace Ruskel::DamagedSaveNotice {

std::string Text(const std::string& keptAt) {
    return "Your saved progress could not be read, so a new game was started. The old file was kept at " + keptAt;
}

void ShowOnce(Engine::Canvas& canvas) {
    const auto data = std::dynamic_pointer_cast<DefaultDataManager>(Ovra::ServiceLocator::Resolve<Ovra::IDataManager>());
    if (!data) return;
    const std::optional<std::string> keptAt = data->TakeDamagedFileNotice();
    if (!keptAt) return;
    if (InfoDialog* info = InfoDialog::Show(canvas)) info->SetContent(Text(*keptAt));
}

}  // namespace Ruskel::DamagedSaveNotice
