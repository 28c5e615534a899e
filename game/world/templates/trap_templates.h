#pragma once
// The templates of the timed traps, registered with Engine::Prefabs under "Prefabs/World/<class>":
//   Spike          a static body with the spike TileLayer (tile set "tileset", physics layer Spike) on
//                  the child "Tiles"; the tile set gives spike tiles their solid boxes.
//   SpikeTrapBase  a static body with its HasTile layer (tile set "tileset", physics layer Solid) on the
//                  child "Tile".
//   SpikeTrap      a static body, a 0.8 x 0.8 arming trigger on Hazard, and the child "Spikes" with the
//                  spikes' picture and their 0.8 x 1 trigger on Hazard (enabled while lethal).
//   Balloon        a static body with a 1 x 1 solid box on Solid, the child "Flames" with the lethal
//                  trigger circle (radius 0.9, on Hazard: it reaches the four neighbouring cells, not the
//                  diagonal ones) and four flame pictures, each with an Animator whose "fire" bool shows
//                  the flames.
// Every one carries a CanRotate (a rotator's group may take it); the solid SpikeTrapBase and Balloon also
// a Sticker that is not sticky by itself.
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace TrapTemplates {

inline constexpr std::string_view kSpike = "Prefabs/World/Spike";
inline constexpr std::string_view kSpikeTrapBase = "Prefabs/World/SpikeTrapBase";
inline constexpr std::string_view kSpikeTrap = "Prefabs/World/SpikeTrap";
inline constexpr std::string_view kBalloon = "Prefabs/World/Balloon";

// The tile set of the level's tiles.
inline constexpr std::string_view kTileSet = "tileset";
inline constexpr float kArmingSize = 0.8f;
inline constexpr float kFlameRadius = 0.9f;

// Registers (or replaces) every template of this group.
void Register();
// Adds every template of this group to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace TrapTemplates
}  // namespace Ruskel
