/*
 * Pulses the tint of the block's tile layer from the updater's begin to its end, with the
 * updater's update driving the runner.
 */
#include "game/world/traps/spike_trap_base.h"

#include "engine/core/object.h"
#include "game/world/entity/updater.h"
#include "game/world/grid/has_tile.h"

namespace Ruskel {

void SpikeTrapBase::Awake() {
    Engine::Object& object = GetObject();
    hasTile_ = &object.GetOrAddComponent<HasTile>();
    runner_ = std::make_unique<Engine::TweenRunner>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    // The layer is asked from HasTile on demand, so one set after Awake is still found.
    updater->OnBegin([this] { pulse_.Start(*runner_, *this, [this] { return hasTile_->TileMap(); }); })
        .OnEnd([this] { pulse_.Stop(); })
        .OnUpdate([this](float delta) { runner_->Update(delta); });
}

void SpikeTrapBase::OnDestroy() { pulse_.Stop(); }

}  // namespace Ruskel
