#pragma once
// The rewarded-ad step behind every "watch an ad for ..." button: block the screen, await a rewarded
// ad, remove the blocker, then grant the reward or show the answer's message in an InfoDialog.
//
//   Ovra::Utils::NoAwait([&] { return RewardedAdStep::Run(*canvas, *this, [self] { ... grant ... }); });
//
// The blocker is removed on every path: success, failure, a faulted ad request (then the player sees
// "Failed to watch ad") and a flow torn down while it waits (the ad's task abandoned). The step holds
// weak references across the wait: when the owner (the dialog or scene that offered the reward) is gone
// when the ad answers, nothing is granted; when the canvas is gone, no message is shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "game/services/ads_manager.h"

namespace Ruskel {

class RewardedAdStep {
public:
    // The message shown when the ad request itself fails.
    static constexpr const char* kFaultMessage = "Failed to watch ad";

    // Uses the registered IAdsManager.
    static Engine::Task<> Run(Engine::Canvas& canvas, Engine::Component& owner, std::function<void()> grant);
    static Engine::Task<> Run(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                              std::function<void()> grant);
    // As above; after a refusal `afterMessage` runs once the info box with the message has closed (at once
    // when no box could be shown), while the owner is alive. Screens that hold something during the ad
    // (a paused level, a stopped countdown) release it there.
    static Engine::Task<> Run(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                              std::function<void()> grant, std::function<void()> afterMessage);
};

}  // namespace Ruskel
