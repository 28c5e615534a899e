#pragma once
// The daily missions: three task rows, the count of finished tasks ("n/3") and the claim-all button,
// which claims the mission's reward once all three are finished. Rewards are credited when claimed and
// then shown in a reward dialog. Nothing in the game opens it yet (the menu's mission button is free).
#include <memory>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "game/services/mission.h"
#include "game/ui/dialogs/dialog.h"

namespace Engine {
class Button;
class Object;
class Slider;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class MissionTaskView;

class MissionDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/mission_dialog";

    static MissionDialog* Create();
    void OnButtonPressed();
    // Tasks whose progress has reached their value.
    int FinishedTasks() const;

    // Layout.
    std::vector<MissionTaskView*> taskViews;
    Engine::UiText* progressText = nullptr;
    Engine::Slider* progress = nullptr;
    Engine::Button* button = nullptr;
    Engine::UiImage* buttonImage = nullptr;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateProgress();
    void UpdateButton();
    void ShowReward();

    Mission mission_;
    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
};

}  // namespace Ruskel
