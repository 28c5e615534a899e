// Spike tiles and their red pulse.
#include "game/world/traps/spike.h"

#include <gtest/gtest.h>

#include "engine/tilemap/tile_cell.h"
#include "game/world/grid/has_tile.h"
#include "game/world/traps/spike_trap_base.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
using Ruskel::MoveDirection;
using Ruskel::Spike;
using Ruskel::TintPulse;

// Compares channel by channel with a small tolerance, since interpolated values need not match the
// written constants bit for bit.
void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(TintPulseColourTest, LerpsFromWhiteToRedWithFullAlpha) {
    ExpectColor(TintPulse::ColorFor(0), Engine::Color::White());
    ExpectColor(TintPulse::ColorFor(1), Engine::Color(1, 0.25f, 0.09f, 1));
    // Halfway between the two ends: green is (1 + 0.25) / 2 = 0.625 and blue is (1 + 0.09) / 2 =
    // 0.545, while red and alpha stay at 1.
    ExpectColor(TintPulse::ColorFor(0.5f), Engine::Color(1, 0.625f, 0.545f, 1));
}

class SpikeTileTest : public ContentRig {
protected:
    // The level's spike entity with spike tiles at the given cells.
    Spike& Spikes(std::initializer_list<std::pair<int, int>> cells) {
        Spike& spike = Spawn<Spike>(0, 0);
        Engine::TileLayer* layer = spike.TileMap();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_NE(layer, nullptr);
        for (auto [x, y] : cells) layer->SetCell(x, y, Engine::TileCell::Make(8));
        layer->Refresh();
        return spike;
    }
};

TEST_F(SpikeTileTest, ADashIntoASpikeFailsAndTheRevivePutsTheCharacterBackStopped) {
    int failed = 0;
    state.AddObserver({{}, [&] { ++failed; }, {}});
    Spikes({{4, 0}});
    PushCharacter(0, 0);
    ASSERT_TRUE(Dash(MoveDirection::Right));
    // Long enough for the dash to cover the four cells to the spike and for the hit to be handled.
    StepFor(0.6f);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(state.IsEnded());
    EXPECT_EQ(characters.GetCharacter(), nullptr);
    EXPECT_EQ(Count<Ruskel::CharacterDeathEffect>(), 1u);

    characters.Push();
    ASSERT_TRUE(state.Revive());
    Ruskel::Character* revived = characters.GetCharacter();
    ASSERT_NE(revived, nullptr);
    EXPECT_TRUE(revived->IsStopped());
    // The dash was cut short while moving, so the revive undoes it: the character is back at x = 0
    // and not beside the spike.
    EXPECT_NEAR(revived->GetTransform().LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_FALSE(state.IsTriggered());
}

TEST_F(SpikeTileTest, AShieldTakesTheHitAndTheAttemptGoesOn) {
    Spikes({{4, 0}});
    Ruskel::Character& character = PushCharacter(0, 0);
    // With the shield up, the rollback runs within the hit itself. The character is never taken
    // out of play, so the reference stays good for the checks below.
    character.EnableShield();
    ASSERT_TRUE(Dash(MoveDirection::Right));
    StepFor(0.6f);
    EXPECT_FALSE(state.IsEnded());
    EXPECT_FALSE(character.IsShieldEnabled());
    EXPECT_EQ(audio->Count(Ruskel::Audio::ProtectBreak), 1);
    // Rolled back to where the dash began, and stopped.
    EXPECT_TRUE(character.IsStopped());
    EXPECT_NEAR(Position(character).x, 0.0f, 1e-3f);
}

TEST_F(SpikeTileTest, TheLayerPulsesRedBackAndForthWhileInTheLevel) {
    Spike& spike = Spikes({{4, 0}});
    Engine::TileLayer& layer = *spike.TileMap();
    EXPECT_EQ(layer.Tint(), Engine::Color::White());
    StepFor(TintPulse::kDelay - 0.1f);
    EXPECT_FLOAT_EQ(spike.Pulse().Value(), 0.0f);  // the delay

    // The extra 0.1 uses up the rest of the delay, so the pulse is now about halfway up its first
    // rise.
    StepFor(TintPulse::kDuration / 2 + 0.1f);
    const float rising = spike.Pulse().Value();
    EXPECT_GT(rising, 0.1f);
    EXPECT_LT(rising, 1.0f);
    // The tint must be the colour for the very value the pulse reports, which ties the visible
    // layer to the timer.
    EXPECT_EQ(layer.Tint(), TintPulse::ColorFor(rising));

    StepFor(TintPulse::kDuration / 2);  // at the top, and turning back
    // One and a half durations past the delay, the value is on its way down. A pulse that ran once
    // and held would still be at 1, and one that had ended would not be running.
    StepFor(TintPulse::kDuration / 2);
    EXPECT_LT(spike.Pulse().Value(), 0.95f);
    EXPECT_TRUE(spike.Pulse().IsRunning());

    // Removing the entity must end its pulse as well.
    spike.Kill();
    EXPECT_FALSE(spike.Pulse().IsRunning());
}

TEST_F(SpikeTileTest, ASpikeTrapBasePulsesItsOwnTile) {
    Ruskel::SpikeTrapBase& base = Spawn<Ruskel::SpikeTrapBase>(2, 2);
    ASSERT_NE(base.GetHasTile(), nullptr);
    Engine::TileLayer* layer = base.GetHasTile()->TileMap();
    ASSERT_NE(layer, nullptr);
    // Half a duration past the delay puts the pulse in mid-rise, so the tint compared below is not
    // simply the starting white.
    StepFor(TintPulse::kDelay + TintPulse::kDuration / 2);
    EXPECT_GT(base.Pulse().Value(), 0.0f);
    EXPECT_EQ(layer->Tint(), TintPulse::ColorFor(base.Pulse().Value()));
}

}  // namespace
