/*
 * Turns the device calls made by AudioManager into events in one list, which the query methods
 * then scan. Clear therefore also forgets which sounds were pausable.
 */
#include "platform/audio/RecordingAudioManager.h"

#include <algorithm>

namespace audio {

void RecordingAudioManager::Record(AudioEvent::Kind kind, std::string name, SoundHandle handle) {
    // Trimming comes before the append, so the list never holds more than kMaxEvents. Dropping
    // half at once keeps the costly erase at the front rare.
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
}

void RecordingAudioManager::StartSound(const SoundClip& clip, SoundHandle handle, bool ui) {
    Record(ui ? AudioEvent::Kind::UiSound : AudioEvent::Kind::Sound, clip.name, handle);
}

void RecordingAudioManager::StartMusic(const SoundClip& clip) {
    Record(AudioEvent::Kind::Music, clip.name);
}

// Which sounds are pausable is kept in their events, so it is capped with them.
void RecordingAudioManager::SetPausable(SoundHandle handle) {
    // Searched from the newest, since a sound is usually marked soon after it starts. A handle
    // whose event was dropped is ignored.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->handle.id != handle.id) continue;
        it->pausable = true;
        return;
    }
}

bool RecordingAudioManager::IsPausable(SoundHandle handle) const {
    // A null handle can only match an event without a sound, whose flag is not set, so it gives
    // false.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->handle.id == handle.id) return it->pausable;
    return false;
}

void RecordingAudioManager::HaltPausable() {
    // Only the flags go; the sound events stay, so Names and Count still report them.
    for (auto& e : events_) e.pausable = false;
    Record(AudioEvent::Kind::StopPausable);
}

}  // namespace audio
