/*
 * Stores clips in a map under their own names and can make a copy of the set that keeps everything
 * but the samples.
 */
#include "platform/audio/SoundBank.h"

namespace audio {

void SoundBank::Add(SoundClip clip) {
    // The name is copied first because the clip is moved in the same call. A clip with a name
    // already present replaces the old one.
    auto name = clip.name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

const SoundClip* SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, _] : clips_) names.push_back(name);
    return names;
}

bool SoundBank::HasSamples() const {
    for (const auto& [_, clip] : clips_) {
        if (!clip.samples.empty()) return true;
    }
    return false;
}

std::shared_ptr<const SoundBank> SoundBank::WithoutSamples() const {
    auto names = std::make_shared<SoundBank>();
    for (const auto& [_, clip] : clips_) {
        // Length() is stored explicitly because the copy has no samples to count: 44100 samples at
        // 44100 Hz still report one second.
        SoundClip copy{clip.name, clip.sampleRate, clip.loop, {}, clip.Length()};
        names->Add(std::move(copy));
    }
    return names;
}

}  // namespace audio
