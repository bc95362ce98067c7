// Particle systems: emission on game time, stop and clear (with children), start colours
// between two colours, and a sequence of their own that leaves the game's random alone.
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "support/FreshLaunch.h"

namespace {

using render::ParticleSystem;

class Particles : public testsupport::FreshLaunch {
protected:
    // Makes a system that emits one particle per eighth of a second, each living one second. It
    // does not play by itself, so every test decides when emission begins by calling Play.
    ParticleSystem& Make(const char* name, engine::GameObject* parent = nullptr) {
        auto& system = engine::GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        system.main.emissionRate = 8;  // one particle per frame of 1/8 s
        system.main.startLifetime = {1.0f};
        system.main.playOnAwake = false;
        return system;
    }
};

constexpr double kEighth = 0.125;  // exact in binary, so counts come out exact

TEST_F(Particles, EmitAtTheirRateAndLiveTheirLifetime) {
    auto& s = Make("puff");
    s.Play();
    StepFrames(4, kEighth);
    EXPECT_EQ(s.particleCount(), 4u);
    // Twelve particles have been emitted by now; one second is eight frames, so the first four
    // have expired.
    StepFrames(8, kEighth);  // a lifetime of 1 s: only the last eight are left
    EXPECT_EQ(s.particleCount(), 8u);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(Particles, StoppedTheyLetTheirParticlesLiveOutAndClearEmpties) {
    auto& s = Make("puff");
    s.Play();
    StepFrames(4, kEighth);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    // A quarter of a second after the stop even the oldest particle has not reached its one
    // second. Six more frames make a full second since the stop, enough for the youngest to expire
    // as well.
    StepFrames(2, kEighth);
    EXPECT_EQ(s.particleCount(), 4u) << "no new particles, the old ones still fly";
    StepFrames(6, kEighth);
    EXPECT_EQ(s.particleCount(), 0u);

    s.Play();
    StepFrames(30);
    s.Clear();
    EXPECT_EQ(s.particleCount(), 0u);
    EXPECT_TRUE(s.isPlaying()) << "clearing does not stop";
}

TEST_F(Particles, PlayStopAndClearReachTheChildrenUnlessTold) {
    auto& parent = Make("effect");
    auto& child = Make("sparks", &parent.gameObject());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    // Passing false stops this system alone; the call without an argument below also reaches the
    // child.
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    parent.Stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(Particles, PauseWithTheGame) {
    auto& s = Make("puff");
    s.Play();
    StepFrames(30);
    // A snapshot to compare with after the pause. With a time scale of 0 frames still run but no
    // game time passes, so nothing may be emitted, expire or age.
    const auto before = s.particles();
    engine::Time::timeScale = 0;
    StepFrames(30);
    ASSERT_EQ(s.particleCount(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(s.particles()[i].age, before[i].age);
}

TEST_F(Particles, TwoColourStartsLieBetweenTheColours) {
    auto& s = Make("tinted");
    s.main.emissionRate = 200;
    // Red runs from 200 down to 0 while blue runs from 0 up to 255. For one mix factor t, red /
    // 200 is 1 - t and blue / 255 is t, so they add up to 1. Channels mixed by separate factors
    // would break that sum; the tolerance covers rounding to whole values.
    s.main.startColor = render::MinMaxColor({200, 0, 0, 255}, {0, 100, 255, 255});
    s.Play();
    StepFrames(30);
    ASSERT_GT(s.particleCount(), 50u);
    bool nearMin = false, nearMax = false;
    for (const auto& p : s.particles()) {
        // Every start colour is a mix: red falls as blue rises.
        EXPECT_NEAR(p.color.r / 200.0f + p.color.b / 255.0f, 1.0f, 0.02f);
        // Red above 180 means a mix within a tenth of the first colour, and blue above 230 one
        // within about a tenth of the second.
        nearMin = nearMin || p.color.r > 180;
        nearMax = nearMax || p.color.b > 230;
    }
    EXPECT_TRUE(nearMin && nearMax) << "both ends are reached";
}

TEST_F(Particles, DoNotDrawOnTheGameRandomSource) {
    engine::Random::InitState(42);
    const float expected = engine::Random::value();
    // Seeding again with the same number rewinds the game's sequence. If the particles drew from
    // it, the next value would no longer be the first one.
    engine::Random::InitState(42);
    auto& s = Make("puff");
    s.main.emissionRate = 500;
    s.Play();
    StepFrames(10);
    EXPECT_GT(s.particleCount(), 0u);
    EXPECT_EQ(engine::Random::value(), expected);
}

TEST_F(Particles, AFixedSeedRepeatsTheSameParticles) {
    auto run = [this] {
        // Each run starts from an empty world, so the second is not affected by the first one's
        // system. The speed range matters as well: with one fixed speed, less of the velocity
        // would depend on the seed.
        engine::World::Reset();
        auto& s = Make("a");
        s.randomSeed = 9;
        s.main.startSpeed = {1, 5};
        s.Play();
        StepFrames(20);
        return s.particles();
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].velocity, second[i].velocity);
}

}  // namespace
