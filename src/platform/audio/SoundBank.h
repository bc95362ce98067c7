#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace audio {

// The game's sound set: every rendered clip by name.
class SoundBank {
public:
    void Add(SoundClip clip);
    const SoundClip* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips_.size(); }
    const std::map<std::string, SoundClip, std::less<>>& Clips() const { return clips_; }
    bool HasSamples() const;
    // The same set with every clip's samples dropped (names, rates, lengths stay).
    std::shared_ptr<const SoundBank> WithoutSamples() const;

private:
    std::map<std::string, SoundClip, std::less<>> clips_;
};

}  // namespace audio
