#pragma once
// The audio switches stored under "ovra_audio":
// {"music_enabled":true,"sound_enabled":true,"music_volume":1.0,"sound_volume":1.0}
#include <string_view>

#include "engine/json/json_fwd.h"

namespace Ovra {

struct AudioData {
    static constexpr std::string_view Key = "ovra_audio";

    bool music_enabled = true;
    bool sound_enabled = true;
    // Nothing changes the volumes; they are read, applied and written back with the record.
    double music_volume = 1.0;
    double sound_volume = 1.0;
};

void to_json(Engine::Json& json, const AudioData& data);
// A field that is missing keeps its default; one of the wrong type keeps it too, with a warning, and the
// record counts as read in part (the data service keeps a copy of its text under "ovra_audio.corrupt").
void from_json(const Engine::Json& json, AudioData& data);

}  // namespace Ovra
