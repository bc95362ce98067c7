/*
 * Plays the sound bank through SDL_mixer: music on one reserved channel, sounds on the others.
 * Open falls back to a RecordingAudioManager when there is no mixer or device. OnBankChanged turns
 * clips into mixer chunks, and the start methods look these up by name. Each channel remembers the
 * handle that owns it and whether it is pausable or paused, so that pausing, resuming and halting
 * reach only the sounds meant.
 */
#include "platform/backend/sdl/SdlAudioManager.h"

#include <SDL.h>

#include "platform/audio/Limiter.h"
#include "platform/audio/RecordingAudioManager.h"
#include "platform/audio/WavWriter.h"
#include "platform/backend/sdl/AlsaMessages.h"
#include "platform/engine/Log.h"

namespace backend {

namespace {
// Sounds use channels 1 to 31, which is why the loops over them start at 1.
constexpr int kMusicChannel = 0;
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.3 gives 38.4 and so 38.
int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// Runs on the audio thread after the channels are mixed, before the device converts the
// samples to its own format.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    // Counts single floats over both channels: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<audio::Limiter*>(limiter)->Process(reinterpret_cast<float*>(stream),
                                                   static_cast<std::size_t>(bytes) / sizeof(float));
}
}  // namespace

std::unique_ptr<audio::AudioManager> SdlAudioManager::Open() {
    const SdlMixer* mixer = SdlMixer::Get();
    if (!mixer) return std::make_unique<audio::RecordingAudioManager>();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Between the two steps on purpose: the driver must be chosen before its messages can be
    // silenced, and opening the device may print more.
    if (started) SilenceAlsaMessages();
    if (!started ||
        // Float mixing: the sum of loud sounds and the music may pass full scale on the way
        // and the limiter brings it back under before the device's format would clip it.
        mixer->OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        engine::Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() +
                             "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<audio::RecordingAudioManager>();
    }
    return std::unique_ptr<audio::AudioManager>(new SdlAudioManager(*mixer));
}

SdlAudioManager::SdlAudioManager(const SdlMixer& mixer) : mix_(mixer) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks what was really opened, since LimitMix reads the stream as floats and must not be
    // hooked to any other format.
    mix_.QuerySpec(&frequency, &format, &channels);
    if (format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<audio::Limiter>(frequency, channels);
        mix_.SetPostMix(LimitMix, limiter_.get());
    } else {
        engine::Log::Warning("Audio: the mixer is not in float; loud moments may clip");
    }
    mix_.AllocateChannels(kChannels);
    // Keeps channel 0 out of the search for a free channel in StartSound, so no sound can take the
    // music's place.
    mix_.ReserveChannels(1);  // the music's
    channels_.resize(kChannels);
    ApplyVolumes();
}

SdlAudioManager::~SdlAudioManager() {
    // The order matters: the hook holds a bare pointer to the limiter, and playing channels read
    // from the chunks, so both uses must end before their memory goes.
    mix_.SetPostMix(nullptr, nullptr);
    mix_.HaltChannel(-1);
    chunks_.clear();
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioManager::OnBankChanged() {
    // Playback stops before the chunks it reads from are released.
    mix_.HaltChannel(-1);
    chunks_.clear();
    // Forgets the owners as well, so handles from before the change no longer match a channel.
    channels_.assign(kChannels, {});
    if (!bank()) return;
    for (const auto& [name, clip] : bank()->Clips()) {
        if (clip.samples.empty()) continue;  // names only, the samples still to come
        // Through WAV so that SDL_mixer converts to whatever the device plays.
        const auto wav = audio::WavWriter::Encode(clip);
        // The final 1 lets the mixer close the stream. It decodes into a buffer of its own, so the
        // local WAV bytes may go at the end of the turn.
        Mix_Chunk* chunk =
            mix_.LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            engine::Log::Error("Audio: sound \"" + name + "\" cannot be played: " + SDL_GetError());
            continue;
        }
        chunks_.emplace(name, chunk);
    }
}

Mix_Chunk* SdlAudioManager::Chunk(const std::string& name) const {
    auto it = chunks_.find(name);
    return it == chunks_.end() ? nullptr : it->second.get();
}

// The owner stays recorded after a sound ends, hence the second test. The mixer counts a paused
// channel as playing, so a paused sound is still owned.
bool SdlAudioManager::Owns(int channel) const {
    return channels_[static_cast<std::size_t>(channel)].owner != 0 && mix_.Playing(channel) != 0;
}

void SdlAudioManager::StartSound(const audio::SoundClip& clip, audio::SoundHandle handle, bool) {
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return;
    // Takes the first free unreserved channel, plays once (0 repeats) and sets no time limit.
    const int channel = mix_.PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) return;  // every channel busy: this one sound is dropped
    // Replaces what the channel's previous sound left behind, including its flags.
    channels_[static_cast<std::size_t>(channel)] = {handle.id, false, false};
    mix_.Volume(channel, MixerVolume(soundVolume()));
}

void SdlAudioManager::SetPausable(audio::SoundHandle handle) {
    for (int c = 1; c < kChannels; ++c) {
        auto& channel = channels_[static_cast<std::size_t>(c)];
        // Does nothing once the sound has ended, or if it was dropped for want of a channel.
        if (channel.owner == handle.id && Owns(c)) channel.pausable = true;
    }
}

void SdlAudioManager::StartMusic(const audio::SoundClip& clip) {
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return;
    // The first -1 loops the music without end.
    mix_.PlayChannelTimed(kMusicChannel, chunk, -1, -1);
    mix_.Volume(kMusicChannel, MixerVolume(musicVolume()));
}

void SdlAudioManager::HaltMusic() {
    mix_.HaltChannel(kMusicChannel);
}

void SdlAudioManager::HaltPausable() {
    for (int c = 1; c < kChannels; ++c) {
        auto& channel = channels_[static_cast<std::size_t>(c)];
        if (channel.pausable && Owns(c)) mix_.HaltChannel(c);
        // Cleared even where the sound had already ended, so no later resume acts on a stale flag.
        channel.pausable = channel.paused = false;
    }
}

void SdlAudioManager::PausePausable() {
    for (int c = 1; c < kChannels; ++c) {
        auto& channel = channels_[static_cast<std::size_t>(c)];
        if (!channel.pausable || !Owns(c)) continue;
        mix_.Pause(c);
        // Marks what was paused here, so that ResumePaused wakes just these channels.
        channel.paused = true;
    }
}

void SdlAudioManager::ResumePaused() {
    for (int c = 1; c < kChannels; ++c) {
        auto& channel = channels_[static_cast<std::size_t>(c)];
        if (!channel.paused) continue;
        channel.paused = false;
        if (Owns(c)) mix_.Resume(c);
    }
}

void SdlAudioManager::ApplyVolumes() {
    mix_.Volume(kMusicChannel, MixerVolume(musicVolume()));
    // Covers idle channels too; StartSound sets the volume again for each new sound.
    for (int c = 1; c < kChannels; ++c) mix_.Volume(c, MixerVolume(soundVolume()));
}

}  // namespace backend
