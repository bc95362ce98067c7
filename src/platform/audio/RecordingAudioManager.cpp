#include "platform/audio/RecordingAudioManager.h"

#include <algorithm>

namespace audio {

namespace {
// A long headless run must not grow the record without bound.
constexpr std::size_t kMaxEvents = 100000;
}  // namespace

void RecordingAudioManager::Record(AudioEvent::Kind kind, std::string name, SoundHandle handle) {
    if (events_.size() >= kMaxEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back({kind, std::move(name), handle});
}

std::vector<std::string> RecordingAudioManager::Names(AudioEvent::Kind kind) const {
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (e.kind == kind) names.push_back(e.name);
    return names;
}

std::size_t RecordingAudioManager::Count(AudioEvent::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(
        events_.begin(), events_.end(), [kind](const AudioEvent& e) { return e.kind == kind; }));
}

void RecordingAudioManager::Clear() {
    events_.clear();
    pausable_.clear();
}

void RecordingAudioManager::StartSound(const SoundClip& clip, SoundHandle handle, bool ui) {
    Record(ui ? AudioEvent::Kind::UiSound : AudioEvent::Kind::Sound, clip.name, handle);
}

void RecordingAudioManager::StartMusic(const SoundClip& clip) {
    Record(AudioEvent::Kind::Music, clip.name);
}

void RecordingAudioManager::SetPausable(SoundHandle handle) {
    pausable_.insert(handle.id);
    // Handles grow with every sound, so the first is the oldest.
    if (pausable_.size() > kMaxPausable) pausable_.erase(pausable_.begin());
}

void RecordingAudioManager::HaltPausable() {
    pausable_.clear();
    Record(AudioEvent::Kind::StopPausable);
}

}  // namespace audio
