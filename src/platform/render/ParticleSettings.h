#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace render {

// A value drawn uniformly between two bounds for every new particle.
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a single value is a range
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A particle's start colour: one colour, or a random mix between two colours.
struct MinMaxColor {
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    render::Color colorMin;
    render::Color colorMax;

    MinMaxColor() = default;
    MinMaxColor(render::Color c) : colorMin(c), colorMax(c) {}  // NOLINT: one colour converts
    MinMaxColor(render::Color lo, render::Color hi)
        : mode(Mode::TwoColors), colorMin(lo), colorMax(hi) {}
    render::Color Evaluate(float random01) const {
        return mode == Mode::TwoColors ? render::Color::Lerp(colorMin, colorMax, random01)
                                       : colorMin;
    }
};

// The settings of one particle system, as content gives them.
struct ParticleSettings {
    float duration = 1;  // one emission cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.3f};
    FloatRange startRotation{0};
    MinMaxColor startColor;
    float emissionRate = 20;         // particles per second while emitting
    int burst = 0;                   // particles emitted at once when a cycle starts
    float direction = 90;            // degrees in the object's space; 90 is up
    float spread = 30;               // full opening angle of the cone, degrees
    float shapeRadius = 0;           // particles start anywhere on a disc of this radius
    float gravity = 0;               // world units per second squared, downwards
    float drag = 0;                  // share of the speed lost per second
    float sizeOverLifetimeEnd = 1;   // size factor at the end of a life (1 at its start)
    float alphaOverLifetimeEnd = 1;  // opacity factor at the end of a life
    int maxParticles = 200;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    std::shared_ptr<const Sprite> sprite;  // null: a round dot
};

}  // namespace render
