#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleSettings.h"

namespace render {

// Emits, moves and draws particles on game time. Play, Stop and Clear act on the child
// systems too unless told otherwise; a stopped system lets its particles live out.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        engine::Vec2 position;
        engine::Vec2 velocity;
        float rotation = 0;
        float size = 1;
        float age = 0;
        float lifetime = 1;
        Color color;
    };

    ParticleSettings main;
    // Particles take their randomness from the system's own source so that effects never
    // change the game's random sequence; content may fix the seed.
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Runs the system forward; the frame loop calls it with the game's frame time.
    void Simulate(float seconds);
    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Action>
    void ForSystems(bool withChildren, Action action);
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::uint32_t state_ = 0;
};

}  // namespace render
