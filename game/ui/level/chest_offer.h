#pragma once
// The chest offer of the level end dialogs: a "Chest" button in a "ChestLayer" node, and what a press
// does: a rewarded ad (the rewarded-ad step) that, when watched, hides the chest layer and opens the
// lucky wheel over the dialog.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace Ruskel {

struct IAdsManager;

struct ChestOffer {
    // Builds the chest layer under `parent`, its button calling `pressed`; answers the layer.
    static Engine::Object& Build(Engine::Object& parent, Engine::Vec2 anchor, std::function<void()> pressed);
    // Starts the rewarded-ad step for the chest of `owner` (not awaited).
    static void Offer(Engine::Canvas& canvas, Engine::Component& owner, std::shared_ptr<IAdsManager> ads,
                      Engine::Ref<Engine::Object> chestLayer);
};

}  // namespace Ruskel
