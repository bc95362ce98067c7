/*
 * Renders a recipe by adding up voices in one float buffer and then finishing that buffer. Render
 * sizes the buffer and hands each layer to AddLayer, which splits it into repeats and notes;
 * RenderVoice runs an oscillator, an optional filter and an amplitude for each of these and adds
 * the result to what is there. Only after all layers are in does Render close the loop or fade the
 * edges, and set the level last. Random parts draw on seeds derived from the recipe's own.
 */
#include "platform/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Biquad.h"
#include "platform/audio/Oscillator.h"

namespace audio {

namespace {
// Parameters that move (pitch, envelope, cutoff) are recomputed every this many samples.
constexpr int kControlBlock = 16;
// Fades that keep a one-shot sound from starting or stopping on a click.
constexpr float kEdgeFadeSeconds = 0.004f;

// Equal temperament from note 69 at 440 Hz, doubling every 12 notes: 81 gives 880 Hz and 57 gives
// 220 Hz.
float MidiToHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

void FadeEdges(std::vector<float>& samples, int sampleRate) {
    // Half the sound is the upper limit, so the two ramps never overlap in a very short sound. At
    // 44100 Hz a fade takes 176 samples; with none the loop does not run and nothing is divided by
    // zero.
    const auto n =
        std::min(samples.size() / 2, static_cast<std::size_t>(kEdgeFadeSeconds * sampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= w;
        samples[samples.size() - 1 - i] *= w;
    }
}

// Folds the rendered tail beyond `length` over the head with an equal-power cross-fade, so
// the sample after the last one is the first one.
void CloseLoop(std::vector<float>& samples, std::size_t length) {
    // Needs at least `length` samples. Render keeps the tail to half of `length` or less, so the
    // head being written and the tail being read stay apart.
    const std::size_t fade = samples.size() - length;
    for (std::size_t i = 0; i < fade; ++i) {
        // At i = 0 the weight is all on the tail, so the first sample becomes samples[length],
        // which was rendered right after the last one kept. The squares of sine and cosine add up
        // to 1, which holds the power level through the fade.
        const float w =
            static_cast<float>(i) / static_cast<float>(fade) * std::numbers::pi_v<float> * 0.5f;
        samples[i] = samples[i] * std::sin(w) + samples[length + i] * std::cos(w);
    }
    samples.resize(length);
}

// Scales the loudest sample to `peak`. With a peak of 0, a loudest sample of 1.6 is brought down
// to 1 by a factor of 0.625, while one of 0.8 is left as it is.
void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (peak <= 0) {
        if (loudest > 1.0f)
            peak = 1.0f;  // never let the raw level clip
        else
            return;
    }
    // Silence stays silence: dividing by a loudest sample of almost 0 would give a huge or
    // infinite factor.
    if (loudest <= 1e-9f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}
}  // namespace

// One sounding of a layer, a single repeat or a single note. It borrows the layer, which must
// outlive the call, but has its own curves because a note replaces the pitch and stretches the
// envelope.
struct SoundSynthesizer::Voice {
    const LayerRecipe* layer;
    std::size_t begin;  // first sample
    std::size_t count;  // samples
    Curve pitch;
    Curve envelope;
    float gain;
    std::uint32_t seed;
};

void SoundSynthesizer::RenderVoice(const Voice& v, std::vector<float>& out) const {
    const LayerRecipe& layer = *v.layer;
    const float step = 1.0f / static_cast<float>(sampleRate_);
    Oscillator osc(layer.source, v.seed, layer.pulseWidth);
    // A separate generator with its own seed, so that drawing jitter values does not use up values
    // of the sound source itself.
    Oscillator wander(Source::Noise, v.seed * 2654435761u + 7u, 0.5f);
    Biquad filter;
    const bool filtered = layer.filter.type != FilterRecipe::Type::None;
    const bool movingCutoff = !layer.filter.cutoff.IsConstant();
    // For a constant cutoff this is the only time the filter is set; a moving one is set again in
    // every control block.
    if (filtered)
        filter.Set(layer.filter.type, layer.filter.cutoff.At(0), layer.filter.q,
                   static_cast<float>(sampleRate_));

    // Cuts a voice that runs past the buffer; one that begins beyond the end renders nothing.
    const std::size_t end = std::min(out.size(), v.begin + v.count);
    const int jitterPeriod =
        layer.jitterRate > 0 ? std::max(1, static_cast<int>(sampleRate_ / layer.jitterRate)) : 0;
    float jitterFrom = 0, jitterTo = 0;
    float frequency = 0, amplitude = 0;
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    for (std::size_t i = v.begin; i < end; ++i) {
        const std::size_t k = i - v.begin;
        const float t = static_cast<float>(k) * step;
        if (k % kControlBlock == 0) {
            float wobble = 1.0f;
            if (layer.vibrato.depth != 0)
                wobble += layer.vibrato.depth * std::sin(twoPi * layer.vibrato.rate * t);
            if (jitterPeriod > 0 && layer.jitter != 0) {
                // Control blocks seldom fall exactly on the start of a jitter period, so the first
                // block within 16 samples of it picks the new target. With a period of 2205
                // samples that is k = 2208, where the remainder is 3. Between targets the value
                // moves in a straight line.
                if (k % static_cast<std::size_t>(jitterPeriod) <
                    static_cast<std::size_t>(kControlBlock)) {
                    jitterFrom = jitterTo;
                    jitterTo = wander.Noise() * layer.jitter;
                }
                const float f = static_cast<float>(k % static_cast<std::size_t>(jitterPeriod)) /
                                static_cast<float>(jitterPeriod);
                wobble += jitterFrom + (jitterTo - jitterFrom) * f;
            }
            frequency = v.pitch.At(t) * wobble;
            amplitude = v.envelope.At(t) * v.gain;
            // Flutter only lowers the level: a depth of 0.5 swings the factor between 0.5 and 1,
            // starting at 0.75.
            if (layer.flutter.depth != 0)
                amplitude *= 1.0f - layer.flutter.depth *
                                        (0.5f + 0.5f * std::sin(twoPi * layer.flutter.rate * t));
            if (movingCutoff)
                filter.Set(layer.filter.type, layer.filter.cutoff.At(t), layer.filter.q,
                           static_cast<float>(sampleRate_));
        }
        float s = osc.Next(frequency, step);
        if (filtered) s = filter.Process(s);
        out[i] += s * amplitude;
    }
}

void SoundSynthesizer::AddLayer(const LayerRecipe& layer, std::uint32_t seed, std::size_t bedLength,
                                std::vector<float>& out) const {
    const auto sr = static_cast<float>(sampleRate_);
    const int copies = layer.repeatEvery > 0 ? std::max(1, layer.repeatCount) : 1;
    for (int c = 0; c < copies; ++c) {
        const float start = layer.start + layer.repeatEvery * static_cast<float>(c);
        const auto begin = static_cast<std::size_t>(std::max(0.0f, start) * sr);
        const std::uint32_t copySeed = seed + static_cast<std::uint32_t>(c) * 977u;
        if (layer.notes.empty()) {
            // A layer without a length lasts to the end of the bed, loop tail included. The
            // comparison keeps the unsigned subtraction from wrapping when the layer starts after
            // the end.
            std::size_t count = layer.length > 0 ? static_cast<std::size_t>(layer.length * sr)
                                                 : (bedLength > begin ? bedLength - begin : 0);
            RenderVoice({&layer, begin, count, layer.pitch, layer.envelope, layer.gain, copySeed},
                        out);
            continue;
        }
        std::uint32_t noteSeed = copySeed;
        for (const Note& note : layer.notes) {
            const auto noteBegin =
                begin + static_cast<std::size_t>(std::max(0.0f, note.start) * sr);
            const auto count = static_cast<std::size_t>(note.duration * sr);
            RenderVoice(
                {&layer, noteBegin, count, Curve(MidiToHz(note.midi)),
                 layer.envelope.Stretched(note.duration), layer.gain * note.velocity, ++noteSeed},
                out);
        }
    }
}

SoundClip SoundSynthesizer::Render(const SoundRecipe& recipe) const {
    SoundClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate_;
    clip.loop = recipe.loop;
    const auto sr = static_cast<float>(sampleRate_);
    const auto length = static_cast<std::size_t>(std::max(0.0f, recipe.duration) * sr);
    const auto fade =
        recipe.loop
            ? std::min(length / 2, static_cast<std::size_t>(std::max(0.0f, recipe.crossfade) * sr))
            : 0;
    // A loop gets extra samples for CloseLoop to fold back: 2 s with a crossfade of 0.25 s at
    // 44100 Hz renders 88200 + 11025 samples and keeps 88200.
    clip.samples.assign(length + fade, 0.0f);
    std::uint32_t seed = recipe.seed * 2246822519u + 1u;
    for (const LayerRecipe& layer : recipe.layers)
        AddLayer(layer, seed += 104729u, length + fade, clip.samples);
    if (recipe.loop && fade > 0)
        CloseLoop(clip.samples, length);
    else if (!recipe.loop)
        FadeEdges(clip.samples, sampleRate_);
    // Comes last because fades and the loop's cross-fade change the levels; the peak then holds
    // for the finished samples.
    Normalise(clip.samples, recipe.peak);
    return clip;
}

std::vector<SoundClip> SoundSynthesizer::RenderAll(const std::vector<SoundRecipe>& recipes) const {
    std::vector<SoundClip> clips;
    clips.reserve(recipes.size());
    for (const auto& recipe : recipes) clips.push_back(Render(recipe));
    return clips;
}

}  // namespace audio
