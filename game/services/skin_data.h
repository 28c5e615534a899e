#pragma once
// The skins stored under "skin_data": {"currentSkin":2,"ownedSkins":[0,2]} (skins as numbers, owned ones
// in the order they were bought).
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "game/services/skin.h"

namespace Ruskel {

struct SkinData {
    static constexpr std::string_view Key = "skin_data";

    Skin currentSkin = Skin::Rabbit;
    std::vector<Skin> ownedSkins;
};

void to_json(Engine::Json& json, const SkinData& data);
// Numbers that name no skin are dropped (a current skin of no skin stays Rabbit), and so are repeats.
void from_json(const Engine::Json& json, SkinData& data);

}  // namespace Ruskel
