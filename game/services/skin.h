#pragma once
// The character skins, their member names and their ids in the configuration table.
#include <array>
#include <optional>
#include <string_view>

#include "engine/json/json_enum.h"

namespace Ruskel {

enum class Skin : int {
    Rabbit = 0,
    Skeleton = 1,
    Frog = 2,
    Koala = 3,
    Cyclops = 4,
    Pig = 5,
    Robot = 6,
};

inline constexpr std::array<Skin, 7> kAllSkins = {Skin::Rabbit, Skin::Skeleton, Skin::Frog, Skin::Koala,
                                                 Skin::Cyclops, Skin::Pig, Skin::Robot};

inline constexpr Engine::EnumName<Skin> kSkinNames[] = {
    {Skin::Rabbit, "Rabbit"}, {Skin::Skeleton, "Skeleton"}, {Skin::Frog, "Frog"}, {Skin::Koala, "Koala"},
    {Skin::Cyclops, "Cyclops"}, {Skin::Pig, "Pig"}, {Skin::Robot, "Robot"},
};

inline constexpr Engine::EnumName<Skin> kSkinIds[] = {
    {Skin::Rabbit, "rabbit"}, {Skin::Skeleton, "skeleton"}, {Skin::Frog, "frog"}, {Skin::Koala, "koala"},
    {Skin::Cyclops, "cyclops"}, {Skin::Pig, "pig"}, {Skin::Robot, "robot"},
};

// The configuration id of the skin; "_" for a value outside the enum.
inline std::string_view SkinId(Skin skin) { return Engine::EnumToName(skin, kSkinIds).value_or("_"); }

inline std::optional<Skin> SkinFromId(std::string_view id) { return Engine::EnumFromName<Skin>(id, kSkinIds); }

}  // namespace Ruskel
