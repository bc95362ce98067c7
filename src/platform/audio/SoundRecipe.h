#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Curve.h"

namespace audio {

// What a voice is made of before its filter.
enum class Source { Sine, Saw, Square, Triangle, Noise, Brown };

struct FilterRecipe {
    enum class Type { None, Lowpass, Highpass, Bandpass };
    Type type = Type::None;
    Curve cutoff{1000.0f};  // Hz over the voice's time
    float q = 0.707f;
};

// A periodic wobble: `depth` is a fraction of the value it modulates.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

// One note of a sequenced layer.
struct Note {
    float start = 0;     // seconds from the layer's start
    float duration = 0;  // seconds
    float midi = 60;     // pitch as a MIDI note number (fractions allowed)
    float velocity = 1;
};

// One layer of a sound: an oscillator or noise through an envelope and a filter. A layer
// with notes plays one voice per note at the note's pitch, its envelope stretched over the
// note (envelope times then run 0..1).
struct LayerRecipe {
    Source source = Source::Sine;
    Curve pitch{220.0f};   // Hz over the voice's time
    Curve envelope{1.0f};  // amplitude over the voice's time
    FilterRecipe filter;
    Wobble vibrato;         // pitch
    Wobble flutter;         // amplitude: the flapping of a fart
    float jitter = 0;       // random pitch wander, fraction of the pitch
    float jitterRate = 30;  // how often the wander picks a new target, per second
    float pulseWidth = 0.5f;
    float start = 0;   // seconds from the sound's start
    float length = 0;  // seconds; 0 runs to the end of the sound
    float gain = 1;
    float repeatEvery = 0;  // seconds between copies; 0 plays it once
    int repeatCount = 1;
    std::vector<Note> notes;
};

// How one named sound is made. A looped sound is rendered longer and its tail cross-faded
// into its head, so the last sample runs on into the first without a click.
struct SoundRecipe {
    std::string name;
    float duration = 1;
    bool loop = false;
    float crossfade = 0.25f;  // seconds, loops only
    float peak = 0.8f;        // the loudest sample after rendering; 0 keeps the raw level
    std::uint32_t seed = 1;
    std::vector<LayerRecipe> layers;
};

}  // namespace audio
