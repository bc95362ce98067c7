#pragma once

#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundRecipe.h"

namespace audio {

// Renders recipes into samples. Deterministic: a recipe gives the same samples every time.
class SoundSynthesizer {
public:
    explicit SoundSynthesizer(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    SoundClip Render(const SoundRecipe& recipe) const;
    std::vector<SoundClip> RenderAll(const std::vector<SoundRecipe>& recipes) const;

    int sampleRate() const { return sampleRate_; }

private:
    struct Voice;
    void RenderVoice(const Voice& voice, std::vector<float>& out) const;
    void AddLayer(const LayerRecipe& layer, std::uint32_t seed, std::size_t bedLength,
                  std::vector<float>& out) const;

    int sampleRate_;
};

}  // namespace audio
