/*
 * Drives a tile layer's tint from one stored number: the tween reads and stores value_, and every
 * store is followed by a write that asks the callback for the layer anew.
 */
#include "game/world/traps/tint_pulse.h"

#include <utility>

#include "engine/tilemap/tile_layer.h"
#include "engine/tween/tween_runner.h"

namespace Ruskel {

Engine::Color TintPulse::ColorFor(float value) {
    // Halfway, at 0.5, this gives (1, 0.625, 0.545).
    Engine::Color color = Engine::Lerp(kFrom, kTo, value);
    color.a = 1.0f;
    return color;
}

void TintPulse::Start(Engine::TweenRunner& runner, Engine::Component& target,
                      std::function<Engine::TileLayer*()> layer) {
    // Kills any earlier tween, so a restart never leaves two of them writing value_.
    Stop();
    layer_ = std::move(layer);
    value_ = 0.0f;
    Write();
    // Both callbacks capture this, so the object must not move while the tween runs.
    tween_ = Engine::Tween::To<float>([this] { return value_; },
                                      [this](float value) {
                                          value_ = value;
                                          Write();
                                      },
                                      1.0f, kDuration)
                 .SetDelay(kDelay)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetTarget(target)
                 .SetRunner(runner);
}

void TintPulse::Stop() {
    tween_.Kill();
    tween_ = Engine::Tween();
}

void TintPulse::Write() {
    if (!layer_) return;
    if (Engine::TileLayer* layer = layer_()) layer->SetTint(ColorFor(value_));
}

}  // namespace Ruskel
