/*
 * Writes the audio record as a JSON object and reads it back field by field. Reading fills a
 * struct the caller has already set up, so a missing field leaves the value that was there. Each
 * field is read on its own, so an unreadable one does not stop the rest.
 */
#include "framework/audio/audio_data.h"

#include <string>

#include "engine/json/json_read.h"
#include "engine/log/log.h"
#include "framework/data_manager.h"

namespace Ovra {
namespace {

template <class T>
void ReadAudioField(const Engine::Json& json, std::string_view field, T& out) {
    const Engine::Json* value = Engine::FindField(json, field);
    // An absent field is normal and passes silently; only one that is present but cannot be read
    // is reported.
    if (value != nullptr && !Engine::TryGet(*value, out)) {
        Engine::Log::Warning("The stored \"" + std::string(AudioData::Key) + "\" has an unreadable " +
                             std::string(field) + "; its default is used");
        // The record was read in part: the data service keeps its text before the next save rewrites it.
        NoteUnreadableField();
    }
}

}  // namespace

void to_json(Engine::Json& json, const AudioData& data) {
    json = Engine::Json::object();
    json["music_enabled"] = data.music_enabled;
    json["sound_enabled"] = data.sound_enabled;
    json["music_volume"] = data.music_volume;
    json["sound_volume"] = data.sound_volume;
}

void from_json(const Engine::Json& json, AudioData& data) {
    ReadAudioField(json, "music_enabled", data.music_enabled);
    ReadAudioField(json, "sound_enabled", data.sound_enabled);
    ReadAudioField(json, "music_volume", data.music_volume);
    ReadAudioField(json, "sound_volume", data.sound_volume);
}

}  // namespace Ovra
