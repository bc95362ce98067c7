/*
 * Counts its living objects: the first starts SDL and SDL_ttf, the last ends them. Video goes
 * through SDL's own subsystem count instead.
 */
#include "platform/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/backend/sdl/SdlImage.h"
#include "platform/engine/Log.h"

namespace backend {

namespace {
int users = 0;
}

SdlLibraries::SdlLibraries(bool video) : video_(video) {
    if (users++ == 0) {
        if (SDL_Init(0) != 0 || TTF_Init() != 0) {
            engine::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            return;
        }
    }
    if (video_ && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("No video device: ") + SDL_GetError());
        // Keeps the destructor from quitting a video subsystem this object never started.
        video_ = false;
        return;
    }
    ok_ = true;
}

SdlLibraries::~SdlLibraries() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (--users == 0) {
        // The libraries built on SDL end before SDL itself.
        SdlImage::QuitIfLoaded();
        TTF_Quit();
        SDL_Quit();
    }
}

}  // namespace backend
