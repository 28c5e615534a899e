/*
 * Holds the game's sounds as a compile-time list and builds the audio service's table from it.
 * Each row becomes one entry, keyed by its Audio id, with a clip path and a volume. The array
 * takes its length from its rows, so adding a sound for an existing id means adding one row.
 */
#include "game/services/sound_table.h"

#include <memory>
#include <string_view>

#include "game/common/audio_ids.h"

namespace Ruskel {
namespace {

// `path` views a string literal, which lives as long as the program; this also lets the list be
// constexpr.
struct SoundEntry {
    Audio id;
    std::string_view path;
    float volume;
};

// Volumes are per id, not per clip: Revive and Appear name the same clip but can be tuned apart.
// Most rows play at 1.0; Balloon, Lose, Win, Star and Platform are lowered to 0.4 and ProtectBreak
// to 0.5.
constexpr SoundEntry kSounds[] = {
    {Audio::Tap, "Audio/sfx_tap", 1.0f},
    {Audio::Appear, "Audio/sfx_appear", 1.0f},
    {Audio::Coin, "Audio/sfx_coin", 1.0f},
    {Audio::DoorClosed, "Audio/sfx_door_closed", 1.0f},
    {Audio::BlinkOpened, "Audio/sfx_blink_opened", 1.0f},
    {Audio::BlinkClosed, "Audio/sfx_blink_closed", 1.0f},
    {Audio::Dash, "Audio/sfx_dash", 1.0f},
    {Audio::Die, "Audio/sfx_die", 1.0f},
    {Audio::Error, "Audio/sfx_error", 1.0f},
    {Audio::Goal, "Audio/sfx_goal", 1.0f},
    {Audio::Balloon, "Audio/sfx_balloon", 0.4f},
    {Audio::SpikeTrap, "Audio/sfx_spike_trap", 1.0f},
    {Audio::Gun, "Audio/sfx_gun", 1.0f},
    {Audio::RollerActivated, "Audio/sfx_roller_start", 1.0f},
    {Audio::RollerKilled, "Audio/sfx_roller_break", 1.0f},
    {Audio::Lose, "Audio/sfx_lose", 0.4f},
    {Audio::MonsterDie, "Audio/sfx_monster_die", 1.0f},
    {Audio::ProtectStart, "Audio/sfx_protect_start", 1.0f},
    {Audio::ProtectEnd, "Audio/sfx_protect_end", 1.0f},
    {Audio::ProtectBreak, "Audio/sfx_protect_break", 0.5f},
    {Audio::Rotate, "Audio/sfx_rotate", 1.0f},
    {Audio::Teleport, "Audio/sfx_teleport", 1.0f},
    {Audio::Win, "Audio/sfx_win", 0.4f},
    {Audio::Star, "Audio/sfx_get_star", 0.4f},
    {Audio::Revive, "Audio/sfx_appear", 1.0f},
    {Audio::ClaimGift, "Audio/sfx_claim_gift", 1.0f},
    {Audio::Platform, "Audio/sfx_platform", 0.4f},
    {Audio::MenuMusic, "Audio/bgm_menu", 1.0f},
    {Audio::GameMusic, "Audio/bgm_game", 1.0f},
};

}  // namespace

Ovra::AudioTable MakeSoundTable() {
    Ovra::AudioTable table;
    for (const SoundEntry& sound : kSounds) {
        // Every call allocates new AudioInfo objects, so two tables share none, and the path is
        // copied into a string of its own.
        table.emplace(sound.id, std::make_shared<Ovra::AudioInfo>(std::string(sound.path), sound.volume));
    }
    return table;
}

}  // namespace Ruskel
