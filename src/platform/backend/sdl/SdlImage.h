#pragma once

#include <SDL_image.h>

namespace backend {

// The SDL_image function screenshots are written with, from the library loaded when the
// first picture is saved (the browser build has it linked in).
struct SdlImage {
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
    decltype(&IMG_Quit) Quit;

    // Null when the library cannot be loaded; the first call says why in the log.
    static const SdlImage* Get();
    // Ends the library's use where it was loaded.
    static void QuitIfLoaded();
};

}  // namespace backend
