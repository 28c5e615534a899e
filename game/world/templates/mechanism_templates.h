#pragma once
// The templates of the level's structures, registered with Engine::Prefabs under "Prefabs/World/<class>":
//   Wall      a static body with a tile layer ("tileset", Solid) on the child "Tiles", a CanRotate and a
//             Sticker that is not sticky by itself (a rotator makes its group's walls sticky).
//   TileOnly  a tile layer ("tileset", Default) on the child "Tiles" and nothing else.
//   Rotator   a kinematic body, an Updater, a Scheduler and the sense pictures "Clockwise" and
//             "CounterClockwise" (the hub itself is the tile drawn into its group's wall layer).
//   Platform  a kinematic body (fixed rotation) with a solid 1 x 1 box on Solid, a sticky Sticker, a
//             Patroller, an Updater, a Scheduler and its picture on the child "Render" (resized with the
//             platform).
#include <string_view>

namespace Ruskel {

class DefaultEntityCreator;

namespace MechanismTemplates {

inline constexpr std::string_view kWall = "Prefabs/World/Wall";
inline constexpr std::string_view kTileOnly = "Prefabs/World/TileOnly";
inline constexpr std::string_view kRotator = "Prefabs/World/Rotator";
inline constexpr std::string_view kPlatform = "Prefabs/World/Platform";

inline constexpr std::string_view kTileSet = "tileset";

// Registers (or replaces) every template of this group.
void Register();
// Adds every template of this group to the creator (Register() first).
void AddTo(DefaultEntityCreator& creator);

}  // namespace MechanismTemplates
}  // namespace Ruskel
