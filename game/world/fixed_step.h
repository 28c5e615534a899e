#pragma once
// The world's fixed step: the entity manager advances entities and physics in steps of exactly this many
// seconds (1/60 as a float), whatever the frame rate, and the tuning rules and replays count in it.

namespace Ruskel {

inline constexpr float kFixedStep = 0.016666668f;

}  // namespace Ruskel
