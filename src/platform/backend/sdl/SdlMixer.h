#pragma once

#include <SDL_mixer.h>

namespace backend {

// The SDL_mixer functions the game plays its sounds with, from the library loaded when the
// first audio device opens (the browser build has them linked in).
struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_SetPostMix) SetPostMix;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_ReserveChannels) ReserveChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;

    // Null when the library cannot be loaded; the first call says why in the log.
    static const SdlMixer* Get();
};

}  // namespace backend
