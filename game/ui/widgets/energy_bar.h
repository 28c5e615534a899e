#pragma once
// EnergyBar: the energy count and the time to the next unit ("Prefabs/UI/EnergyBar"), refreshed when
// created and then every second (the first repeat one second after creation) for as long as it lives.
// It reads the energy service anew at every refresh (no registration). The time line shows "MAX" at
// full energy, otherwise "Next In\n" and the remaining time ("01:05"); a bar without a time text shows
// only the count. The plus button plays Tap and runs onPlusCallback.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

class EnergyBar : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/EnergyBar";
    static constexpr float kRefreshSeconds = 1.0f;

    std::function<void()> onPlusCallback = [] {};

    void OnPlusPressed();
    void UpdateEnergyAndTime();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Ref<Engine::UiText> energy;
    Engine::Ref<Engine::UiText> remainingTime;

protected:
    void Awake() override { UpdateEnergyAndTime(); }
    void Update(float dt) override;

private:
    float sinceRefresh_ = 0;
};

}  // namespace Ruskel
