/*
 * Runs a particle effect from its own random source. Play opens an emission cycle with a burst;
 * Update hands the frame time to Simulate, which moves the living particles, drops the expired
 * ones and then emits new ones; Draw derives size and opacity from age. When a one-shot cycle runs
 * out, `playing_` stays set until the last particle is gone, while Stop clears both flags at once
 * and Simulate still ages what is left.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace render {

namespace {
// Shared by the systems without a sprite and built on first use. A radius of 0.5 makes it one unit
// across, so a particle's size is its diameter.
const Sprite& Dot() {
    static const Sprite dot = [] {
        Sprite s;
        s.name = "particle dot";
        Shape circle;
        circle.kind = ShapeKind::Circle;
        circle.radius = 0.5f;
        s.shape.children.push_back(circle);
        return s;
    }();
    return dot;
}

float Pick(const FloatRange& range, float t) {
    return range.min + (range.max - range.min) * t;
}

std::uint32_t HashName(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Awake() {
    // Starts this system alone, so that child systems follow their own `playOnAwake`.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(engine::Time::deltaTime);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        // A system that is still emitting keeps its cycle; one that has finished emitting restarts
        // even while old particles live.
        if (s.playing_ && s.emitting_) return;
        s.playing_ = s.emitting_ = true;
        s.cycleTime_ = 0;
        s.emitDebt_ = 0;
        s.Emit(s.main.burst);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.playing_ = s.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

float ParticleSystem::Random01() {
    if (!seeded_) {
        // Without a given seed the object's name supplies one, so the same name repeats the same
        // sequence. Zero has to be replaced because xorshift turns 0 into 0 forever.
        state_ = randomSeed ? randomSeed : HashName(gameObject().name());
        if (state_ == 0) state_ = 1;
        seeded_ = true;
    }
    state_ ^= state_ << 13;  // xorshift32
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

// Stops at `maxParticles`; the surplus is dropped, not postponed. Each Random01 call has its own
// statement, which fixes their order: adding or moving one changes how a seeded effect looks.
void ParticleSystem::Emit(int count) {
    const Affine2 world = Affine2::World(transform());
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        const float angle =
            (main.direction + (Random01() - 0.5f) * main.spread) * std::numbers::pi_v<float> / 180;
        // The square root spreads the points evenly over the disc instead of crowding the centre:
        // a draw of 0.25 lands at half the radius.
        const float r = main.shapeRadius * std::sqrt(Random01());
        const float a = Random01() * 2 * std::numbers::pi_v<float>;
        Particle p;
        const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
        p.position = {r * std::cos(a), r * std::sin(a)};
        p.velocity = dir * Pick(main.startSpeed, Random01());
        if (main.worldSpace) {
            p.position = world.Apply(p.position);
            p.velocity = world.ApplyVector(p.velocity);
        }
        p.size = Pick(main.startSize, Random01());
        p.rotation = Pick(main.startRotation, Random01());
        // The lower bound keeps Draw from dividing by a zero lifetime.
        p.lifetime = std::max(0.01f, Pick(main.startLifetime, Random01()));
        p.color = main.startColor.Evaluate(Random01());
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y -= main.gravity * seconds;
        // Without the clamp a long step would reverse the motion: drag 3 over 0.5 s gives -0.5,
        // which becomes 0.
        p.velocity = p.velocity * std::max(0.0f, 1 - main.drag * seconds);
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float left = seconds;
        while (left > 0 && emitting_) {
            // A one-shot system emits only up to the end of its duration: at 0.9 of 1 s, a 0.3 s
            // frame counts for 0.1 s.
            const float step =
                main.looping ? left : std::min(left, std::max(0.0f, main.duration - cycleTime_));
            // Carries the fraction of a particle between frames. At 20 per second and 0.016 s a
            // frame adds 0.32, so the fourth reaches 1.28, emits one and keeps 0.28.
            emitDebt_ += main.emissionRate * step;
            const int count = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(count);
            Emit(count);
            cycleTime_ += step;
            left -= step;
            if (main.looping && main.duration > 0 && cycleTime_ >= main.duration) {
                cycleTime_ = std::fmod(cycleTime_, main.duration);
                Emit(main.burst);
            } else if (!main.looping && cycleTime_ >= main.duration) {
                emitting_ = false;
            }
            if (step <= 0) break;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Sprite& sprite = main.sprite ? *main.sprite : Dot();
    // World-space particles were mapped when emitted; mapping them again would move them twice.
    const Affine2 world = main.worldSpace ? Affine2{} : Affine2::World(transform());
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (1 + (main.sizeOverLifetimeEnd - 1) * life);
        const float alpha = 1 + (main.alphaOverLifetimeEnd - 1) * life;
        const Affine2 place = world * Affine2::Place(p.position, p.rotation, {size, size});
        context.DrawSprite(sprite, place, p.color.WithAlpha(alpha));
    }
}

}  // namespace render
