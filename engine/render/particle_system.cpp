/*
 * Keeps a list of flying particles, steps them by the frame time and draws each as a tinted
 * sprite. Play() reseeds the generator and emits the burst; from then on Simulate() moves and
 * retires particles and passes the rate emission to Emit(), while Render() only reads the list.
 * Burst and rate emission draw from the same generator state, so the number and order of the draws
 * decide what a given seed looks like.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace Engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem, Renderer>(other), settings_(other.settings_), sprite_(other.sprite_), seed_(other.seed_) {}

float ParticleSystem::Random01() {
    // splitmix64: the same numbers on every platform and compiler, unlike the std distributions.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// Particles left from an earlier Play() stay and count towards maxParticles.
void ParticleSystem::Play() {
    state_ = seed_;
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(settings_.burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::IsEmitting() const {
    return emitting_ && settings_.rateOverTime > 0 && (settings_.looping || emitTime_ < settings_.duration);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Transform& t = GetTransform();
    Vec2 origin = t.Position().XY();
    float base = settings_.direction + t.RotationZ();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        Particle p;
        float angle = base + Range(-settings_.spread, settings_.spread);
        float speed = Range(settings_.speedMin, settings_.speedMax);
        float s = 0, c = 0;
        SinCosDeg(angle, s, c);
        p.position = origin;
        p.velocity = {c * speed, s * speed};
        // The floor keeps the lifetime above zero, because Render() divides by it.
        p.lifetime = std::max(Range(settings_.lifetimeMin, settings_.lifetimeMax), 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emission follows the ageing pass, so new particles end this step at age 0 on the emitter.
    if (IsEmitting()) {
        // The last step counts only up to the duration: at 0.75 s of 1 s with a dt of 0.5, span is
        // 0.25.
        float span = settings_.looping ? dt : std::min(dt, settings_.duration - emitTime_);
        emitTime_ += dt;
        emitCarry_ += span * settings_.rateOverTime;
        // A hair of slack, so ten steps of 0.1 s at 10 per second make 10 particles despite rounding.
        int n = static_cast<int>(emitCarry_ + 1e-4f);
        // The fraction waits for later steps: 2.5 emits 2 and keeps 0.5. The slack can lift n just
        // above the carry, hence the floor at 0.
        emitCarry_ = std::max(0.0f, emitCarry_ - static_cast<float>(n));
        Emit(n);
    }
}

void ParticleSystem::Render(const RenderContext& context) {
    if (particles_.empty()) return;
    const Sprite& sprite = sprite_.IsValid() ? sprite_ : Sprite::Solid(SolidShape::Circle);
    Vec2 base = sprite.WorldSize();
    float largest = std::max(base.x, base.y);
    if (largest <= 0) return;
    float z = GetTransform().Position().z;
    for (const Particle& p : particles_) {
        float t = Clamp01(p.age / p.lifetime);
        float size = Lerp(settings_.sizeStart, settings_.sizeEnd, t);
        Color color = Lerp(settings_.colorStart, settings_.colorEnd, t);
        // The size is the particle's largest side; the picture keeps its proportions.
        Vec2 drawn = base * (size / largest);
        if (ScreenSpace())
            context.DrawSprite(sprite, p.position, drawn, 0, false, false, color);
        else
            context.DrawSpriteInWorld(sprite, {p.position.x, p.position.y, z}, drawn, 0, false, false, color);
    }
}

}  // namespace Engine
