#pragma once
// TintPulse: the red pulse of the spike tiles and the spike-trap bases.
//
// Started when its entity is added to a level: the value becomes 0 (white) and a value tween runs from
// it to 1 over 0.5 s after a delay of 1 s, back and forth for ever. Every step stores the value and
// writes the tint into the tile layer: white lerped to (1, 0.25, 0.09) by the value, alpha 1. Stopped
// when the entity leaves the level. The tween runs on the runner it is given (the entity's fixed-step
// runner) and is bound to the entity, so it dies with the entity's object.
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {
class Component;
class TileLayer;
class TweenRunner;
}  // namespace Engine

namespace Ruskel {

class TintPulse {
public:
    static constexpr Engine::Color kFrom = Engine::Color::White();
    static constexpr Engine::Color kTo{1.0f, 0.25f, 0.09f, 1.0f};
    static constexpr float kDelay = 1.0f;
    static constexpr float kDuration = 0.5f;

    // The tint for a pulse value (alpha 1).
    static Engine::Color ColorFor(float value);

    // `layer` answers the layer to tint (nullptr: none).
    void Start(Engine::TweenRunner& runner, Engine::Component& target, std::function<Engine::TileLayer*()> layer);
    void Stop();

    float Value() const { return value_; }
    bool IsRunning() const { return tween_.IsActive(); }

private:
    void Write();

    float value_ = 0.0f;
    Engine::Tween tween_;
    std::function<Engine::TileLayer*()> layer_;
};

}  // namespace Ruskel
