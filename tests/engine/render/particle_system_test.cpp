/*
 * Checks how a particle system emits, moves, ages, draws and is cloned. Most tests fill in
 * ParticleSettings, add a component to a new object, call Play and then step time by hand with
 * Simulate, which gives exact times without drawing. Two go through runtime frames instead, to see
 * that frames advance the particles and that they reach the screen. The clone test stands apart
 * from the fixture, as it needs a runtime but no display.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem& Add(ParticleSettings s, Vec3 at = {0, 0, 0}) {
        Object* o = Object::Create("Particles");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<ParticleSystem>(s);
    }
    // Equal limits give the particles one common lifetime, so a burst dies all at once unless a
    // test widens the range.
    static ParticleSettings Burst(int count, float lifetime) {
        ParticleSettings s;
        s.burstCount = count;
        s.lifetimeMin = s.lifetimeMax = lifetime;
        return s;
    }
};

TEST_F(ParticleSystemTest, BurstIsAliveUntilTheLastParticleDies) {
    auto& p = Add(Burst(10, 0.5f));
    EXPECT_FALSE(p.IsAlive()) << "nothing before Play";
    p.Play();
    EXPECT_TRUE(p.IsAlive());
    EXPECT_EQ(p.ParticleCount(), 10u);
    p.Simulate(0.3f);
    EXPECT_TRUE(p.IsAlive());
    // The two steps add up to 0.55 s, just past the lifetime of 0.5 s.
    p.Simulate(0.25f);
    EXPECT_FALSE(p.IsAlive());
    EXPECT_EQ(p.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, RuntimeFramesAdvanceTheParticles) {
    auto& p = Add(Burst(5, 0.1f));
    p.Play();
    // Ten frames make about 0.167 s, enough for a lifetime of 0.1 s; the bound keeps the loop
    // finite if the particles never die.
    for (int i = 0; i < 10 && p.IsAlive(); ++i) Frame(1.0f / 60);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesAtOnce) {
    auto& p = Add(Burst(20, 5));
    p.Play();
    p.Clear();
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesOtherSeedOthers) {
    ParticleSettings s = Burst(8, 2);
    // Lifetimes now range from 1 to 2 s, so the seed has a visible effect on them too. The step of
    // 0.25 s is shorter than the shortest, so no particle dies and the three lists can be compared
    // index by index.
    s.lifetimeMin = 1;
    auto& a = Add(s);
    auto& b = Add(s);
    auto& c = Add(s);
    a.SetSeed(7);
    b.SetSeed(7);
    c.SetSeed(8);
    for (ParticleSystem* p : {&a, &b, &c}) {
        p->Play();
        p->Simulate(0.25f);
    }
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    bool anyDifferent = false;
    for (std::size_t i = 0; i < a.ParticleCount(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
        // One differing position is enough: two seeds may agree on some particles by chance.
        anyDifferent |= !(a.Particles()[i].position == c.Particles()[i].position);
    }
    EXPECT_TRUE(anyDifferent);
    // Playing again replays the same burst.
    auto first = a.Particles()[0];
    // The particle was copied out beforehand because Clear empties the list. The seed is not set
    // again, so Play itself has to restart the random sequence.
    a.Clear();
    a.Play();
    a.Simulate(0.25f);
    EXPECT_EQ(a.Particles()[0].position, first.position);
}

TEST_F(ParticleSystemTest, SpeedDirectionAndGravityMoveParticles) {
    ParticleSettings s = Burst(20, 10);
    s.speedMin = 2;
    s.speedMax = 4;
    s.direction = 90;
    s.spread = 30;  // all upward
    auto& p = Add(s, {1, 1, 0});
    p.Play();
    p.Simulate(0.5f);
    // Speeds of 2 to 4 over 0.5 s give distances of 1 to 2 from the emitter at (1, 1). The spread
    // counts to either side of the direction, and 0.58 is just above the tangent of 30 degrees,
    // 0.577.
    for (const auto& q : p.Particles()) {
        Vec2 d = q.position - Vec2{1, 1};
        float dist = Length(d);
        EXPECT_GE(dist, 1.0f - 1e-4f);
        EXPECT_LE(dist, 2.0f + 1e-4f);
        EXPECT_GT(d.y, 0.0f);
        EXPECT_LE(std::abs(d.x), d.y * 0.58f + 1e-4f) << "within 30 degrees of up";
    }
    ParticleSettings g = Burst(5, 10);
    g.speedMin = g.speedMax = 0;
    g.gravity = {0, -10};
    auto& falling = Add(g);
    falling.Play();
    falling.Simulate(0.5f);
    // A free fall of 0.5 s at 10 units per second squared covers 1.25 units; the bound of 1 leaves
    // room for an inexact time step.
    for (const auto& q : falling.Particles()) EXPECT_LT(q.position.y, -1.0f);
}

TEST_F(ParticleSystemTest, EmitterTurnsItsDirection) {
    ParticleSettings s = Burst(10, 10);
    s.speedMin = s.speedMax = 1;
    s.direction = 0;
    s.spread = 0;
    auto& p = Add(s);
    // Direction 0 points along +x, and the quarter turn of the object makes that +y, so speed 1
    // for 1 s ends at (0, 1).
    p.GetTransform().SetRotationZ(90);
    p.Play();
    p.Simulate(1);
    for (const auto& q : p.Particles()) {
        EXPECT_NEAR(q.position.x, 0, 1e-5f);
        EXPECT_NEAR(q.position.y, 1, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsForTheDurationOrUntilStop) {
    ParticleSettings s = Burst(0, 10);
    s.rateOverTime = 10;
    s.duration = 1;
    auto& p = Add(s);
    p.Play();
    EXPECT_TRUE(p.IsEmitting());
    // Runs for 2 s although the duration is 1 s, so the count stays at 10 per second times 1 s.
    // With a lifetime of 10 s none has died, and the count equals the number emitted.
    for (int i = 0; i < 20; ++i) p.Simulate(0.1f);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_EQ(p.ParticleCount(), 10u);

    ParticleSettings l = s;
    l.looping = true;
    auto& loop = Add(l);
    loop.Play();
    // Three seconds at 10 per second: looping carries emission past the duration of 1 s.
    for (int i = 0; i < 30; ++i) loop.Simulate(0.1f);
    EXPECT_TRUE(loop.IsEmitting());
    EXPECT_EQ(loop.ParticleCount(), 30u);
    loop.Stop();
    loop.Simulate(0.1f);
    EXPECT_EQ(loop.ParticleCount(), 30u);
    EXPECT_TRUE(loop.IsAlive()) << "stopped, but particles still live";
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLifeOnScreen) {
    ParticleSettings s = Burst(1, 1);
    s.speedMin = s.speedMax = 0;
    s.sizeStart = 4;
    s.sizeEnd = 0;
    s.colorStart = {1, 0, 0, 1};
    s.colorEnd = {0, 0, 1, 1};
    auto& p = Add(s);
    p.Play();
    // A frame of zero length draws the particle at its very start: 4 units wide, it reaches 2
    // units from the centre and covers 1.5.
    runtime->RunFrame(0);
    EXPECT_TRUE(Near(PixelAt({0, 0}), kRed, 0));
    EXPECT_TRUE(Near(PixelAt({1.5f, 0}), kRed, 0));
    // At three quarters of its life the size has gone from 4 to 1, reaching 0.5 units from the
    // centre. Red falls to 0.25 x 255, about 64, and blue rises to about 191.
    p.Simulate(0.75f);
    Frame(0);
    EXPECT_TRUE(Near(PixelAt({0, 0}), {64, 0, 191, 255}, 2));
    EXPECT_TRUE(Near(PixelAt({1.5f, 0}), kBlack, 0)) << "shrunk to a quarter";
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST(ParticleSystemClone, CloneKeepsSettingsButNotTheLiveParticles) {
    Runtime runtime;
    Object* o = Object::Create("Effect");
    ParticleSettings s;
    s.burstCount = 6;
    s.rateOverTime = 5;
    s.looping = true;
    auto& original = o->AddComponent<ParticleSystem>(s);
    original.SetSeed(99);
    original.Play();
    // The original has six live particles at this moment, so an empty clone shows that they were
    // not copied.
    ParticleSystem* clone = Object::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->ParticleCount(), 0u);
    EXPECT_FALSE(clone->IsAlive());
    EXPECT_EQ(clone->Seed(), 99u);
    EXPECT_EQ(clone->Settings().burstCount, 6);
    clone->Play();
    // Just the burst of 6 appears at once; the rate of 5 per second adds nothing until time
    // passes.
    EXPECT_EQ(clone->ParticleCount(), 6u);
}

}  // namespace
}  // namespace Engine::Testing
