#pragma once
// One task row of the mission dialog: icon, name, progress, and either "claim" (finished) or "skip"
// (watch a rewarded ad to finish it at once). Claiming marks the task claimed, credits its first reward
// at once (so nothing is lost if the game ends while the reward is shown) and runs onClaimTaskReward.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "game/services/ads_manager.h"
#include "game/services/mission.h"
#include "game/services/mission_manager.h"
#include "game/services/store_manager.h"
#include "framework/audio/audio_manager.h"

namespace Engine {
class Button;
class Object;
class Slider;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class MissionTaskView : public Engine::Component {
public:
    std::function<void()> onClaimTaskReward = [] {};

    // The task at `index` of the current mission.
    void SetTask(const MissionTask& task, std::size_t index);
    const MissionTask& Task() const { return task_; }
    // Bound to both the skip and the claim button.
    void OnButtonPressed();

    // "Images/Icon/" + the icon name of the action ("Images/Icon/" alone for an unknown one).
    static std::string TaskIconPath(std::string_view action);

    // Layout.
    Engine::UiImage* icon = nullptr;
    Engine::UiText* missionName = nullptr;
    Engine::Slider* progress = nullptr;
    Engine::Button* skipButton = nullptr;
    Engine::Button* claimButton = nullptr;

    // A row (a node named `name`) under the parent.
    static MissionTaskView& AddTo(Engine::Object& parent, std::string name);

protected:
    void Awake() override;

private:
    void Claim();
    void UpdateButtons();
    static Engine::Task<> Skip(Engine::Ref<MissionTaskView> self);

    MissionTask task_;
    std::size_t index_ = 0;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<IMissionManager> missionManager_;
    std::shared_ptr<IStoreManager> storeManager_;
};

}  // namespace Ruskel
