/*
 * Fills a table of SDL_mixer functions on the first Get, from one macro list that both builds
 * expand. Each name in the list needs a table field spelled the same, without the Mix_ prefix.
 */
#include "platform/backend/sdl/SdlMixer.h"

#include <optional>

#include "platform/backend/sdl/SdlRuntimeLibrary.h"
#include "platform/engine/Log.h"

// Every function of the table, once: loaded by name or linked in.
// clang-format off
#define GS_MIXER_FUNCTIONS(X) \
    X(OpenAudio) X(CloseAudio) X(QuerySpec) X(SetPostMix) X(AllocateChannels) \
    X(ReserveChannels) X(LoadWAV_RW) X(FreeChunk) X(PlayChannelTimed) X(Playing) \
    X(HaltChannel) X(Pause) X(Resume) X(Volume)
// clang-format on

namespace backend {

namespace {

std::optional<SdlMixer> Load() {
    SdlMixer mixer{};
#ifdef __EMSCRIPTEN__
#define GS_LINKED(name) mixer.name = &Mix_##name;
    GS_MIXER_FUNCTIONS(GS_LINKED)
#undef GS_LINKED
#else
    SdlRuntimeLibrary library("libSDL2_mixer-2.0.so.0");
    bool bound = true;
// Bind stands before the && so that it runs for each name, even after one has failed.
#define GS_BIND(name) bound = library.Bind(mixer.name, "Mix_" #name) && bound;
    GS_MIXER_FUNCTIONS(GS_BIND)
#undef GS_BIND
    if (!bound) {
        engine::Log::Warning("Audio: the mixer library cannot be used (" + library.error() + ")");
        return std::nullopt;
    }
#endif
    return mixer;
}

}  // namespace

const SdlMixer* SdlMixer::Get() {
    // Loaded once; a failure is kept as well, so later calls return null without a new warning.
    static const std::optional<SdlMixer> mixer = Load();
    return mixer ? &*mixer : nullptr;
}

}  // namespace backend
