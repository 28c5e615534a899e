#pragma once
// The energy refill dialog: one unit for a rewarded ad, or a full refill for coins (too few coins open
// the shop). Each button turns itself off after a successful use; the full refill also closes the
// dialog. A failed or cancelled ad grants nothing. Nothing in the game opens it yet.
#include <memory>

#include "engine/tasks/task.h"
#include "game/ui/dialogs/dialog.h"

namespace Engine {
class Button;
class Object;
class UiText;
}  // namespace Engine

namespace Ruskel {

class RefillDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/refill_dialog";

    static RefillDialog* Create();

    // Each button passes itself.
    void GetFreeEnergy(Engine::Button* sender);
    void OnGetFullEnergyPressed(Engine::Button* sender);

    // Layout.
    Engine::UiText* priceFullEnergy = nullptr;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::Task<> WatchForEnergy(Engine::Ref<RefillDialog> self, Engine::Ref<Engine::Button> sender);
    bool screenPushed_ = false;
};

}  // namespace Ruskel
