/*
 * Lays out an energy counter with an icon, a time text and a plus button, and keeps its texts up
 * to date from the energy service. Build hands the two texts and the button listener to the
 * component, and Update turns frame time into refreshes at a fixed interval.
 */
#include "game/ui/widgets/energy_bar.h"

#include <string>

#include "engine/core/bind_weak.h"
#include "engine/ui/ui_builder.h"
#include "framework/audio/audio_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/energy_manager.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"
#include "game/common/time_utils.h"

namespace Ruskel {

void EnergyBar::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &EnergyBar::Build); }

void EnergyBar::Build(Engine::Object& root) {
    Engine::Ui::RectOf(root).Place({0, 0}, {400, 110});
    UiStyle::AddBarBack(Engine::Ui::AddStretched(root, "Back", 40, 15, 20, 15));
    Engine::Object& icon = Engine::Ui::AddNode(root, "Icon", {0, 0.5f}, {110, 110}, {55, 0});
    // With the pivot in the middle, an icon 110 wide placed at 55 spans 0 to 110, and the count
    // starts right after it.
    Engine::Ui::RectOf(icon).SetPivot({0.5f, 0.5f});
    Engine::Ui::AddImage(icon, UiStyle::IconSprite("icon_energy")).SetPreserveAspect(true);
    auto& count = Engine::Ui::AddText(Engine::Ui::AddNode(root, "Energy", {0, 0.5f}, {70, 90}, {110, 0}), "0", 52,
                                      UiStyle::kLight);
    count.SetBold(true);
    auto& time = Engine::Ui::AddText(Engine::Ui::AddStretched(root, "Time", 180, 12, 95, 12), "", 40, UiStyle::kLight);
    time.SetBestFit(true, 20);
    Engine::Object& plus = Engine::Ui::AddNode(root, "Plus", {1, 0.5f}, {90, 90}, {-45, 0});
    Engine::Ui::RectOf(plus).SetPivot({0.5f, 0.5f});
    auto& bar = root.AddComponent<EnergyBar>();
    UiStyle::AddLabelButton(plus, UiStyle::ButtonColour::Green, "+", 60)
        .AddListener(Engine::BindWeak(&bar, &EnergyBar::OnPlusPressed));
    // The references are filled in after the component is added; UpdateEnergyAndTime tests each
    // one, so an earlier refresh leaves the texts alone.
    bar.energy = &count;
    bar.remainingTime = &time;
}

void EnergyBar::Update(float dt) {
    sinceRefresh_ += dt;
    while (sinceRefresh_ >= kRefreshSeconds) {
        // Subtracting keeps the remainder, so the refreshes do not drift: 0.9 + 0.25 = 1.15 leaves
        // 0.15. A frame of 2.5 seconds from zero refreshes twice and leaves 0.5.
        sinceRefresh_ -= kRefreshSeconds;
        UpdateEnergyAndTime();
    }
}

void EnergyBar::UpdateEnergyAndTime() {
    // Without an energy service the bar keeps the texts it was built with.
    std::shared_ptr<IEnergyManager> service = TryResolve<IEnergyManager>();
    if (!service) return;
    if (Engine::UiText* t = energy.Get()) t->SetText(std::to_string(service->GetEnergy()));
    if (Engine::UiText* t = remainingTime.Get()) {
        std::int64_t remaining = service->GetRemainingTime();
        t->SetText(remaining <= 0 ? std::string("MAX")
                                  : "Next In\n" + TimeUtils::GetTimeString(static_cast<int>(remaining)));
    }
}

void EnergyBar::OnPlusPressed() {
    Ovra::ServiceOrNull<Ovra::IAudioManager>()->PlaySound(Audio::Tap);
    // The callback is public and may be set to an empty function, and calling an empty
    // std::function throws.
    if (onPlusCallback) onPlusCallback();
}

}  // namespace Ruskel
