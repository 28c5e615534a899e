#pragma once
// ParticleSystem: short bursts of small sprites for pickups, bursts and landings.
//
// Play() emits `burstCount` particles at once from the object's position and, with a rate over time,
// keeps emitting for `duration` seconds (or until Stop() when looping). Each particle flies in a random
// direction within the spread (degrees either side of `direction`, turned with the transform) at a
// random speed, falls with gravity, lives a random lifetime, and moves from the start to the end colour
// and size over its life. Particles live in world space: moving the emitter does not drag them along.
//
// Randomness comes from a generator reseeded with the seed at every Play(), so the same seed and the
// same frame times give the same particles.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

struct ParticleSettings {
    int burstCount = 12;
    float rateOverTime = 0;  // particles per second while emitting
    float duration = 0;      // seconds of rate emission after Play()
    bool looping = false;    // rate emission continues until Stop()
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 1.0f, speedMax = 3.0f;
    float direction = 90;   // degrees counter-clockwise from +x, in the emitter's space
    float spread = 180;     // degrees either side of the direction (180: every direction)
    float sizeStart = 0.2f, sizeEnd = 0.05f;  // world units
    Color colorStart = Color::White();
    Color colorEnd = Color(1, 1, 1, 0);
    Vec2 gravity{0, 0};         // world units / s^2
    int maxParticles = 500;
};

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(settings) {}
    // A clone has the settings, picture and seed, but no particles and is not emitting.
    ParticleSystem(const ParticleSystem& other);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    void SetSettings(const ParticleSettings& s) { settings_ = s; }
    // The particles' picture (default: a soft white disc), tinted by the colour over life.
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    const Sprite& GetSprite() const { return sprite_; }

    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t Seed() const { return seed_; }

    void Play();
    // Stops emitting; the particles already out live on.
    void Stop();
    // Removes every particle (emission state is kept).
    void Clear();
    bool IsEmitting() const;
    // Emitting, or particles still alive.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances the particles by dt seconds (the Update hook calls it each frame).
    void Simulate(float dt);

    void Render(const RenderContext& context) override;

protected:
    void Update(float dt) override { Simulate(dt); }

private:
    float Random01();
    float Range(float lo, float hi) { return lo + (hi - lo) * Random01(); }
    void Emit(int count);

    ParticleSettings settings_;
    Sprite sprite_;
    std::uint32_t seed_ = 12345;
    std::uint64_t state_ = 0;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace Engine
