/*
 * Binds the picture library's functions on the first Get and keeps the result for the rest of the
 * run. A separate flag records success for the shutdown.
 */
#include "platform/backend/sdl/SdlImage.h"

#include <optional>

#include "platform/backend/sdl/SdlRuntimeLibrary.h"
#include "platform/engine/Log.h"

namespace backend {

namespace {

bool loaded = false;

std::optional<SdlImage> Load() {
    SdlImage image{};
    decltype(&IMG_Init) init = nullptr;
#ifdef __EMSCRIPTEN__
    image = {&IMG_SavePNG_RW, &IMG_Quit};
    init = &IMG_Init;
#else
    SdlRuntimeLibrary library("libSDL2_image-2.0.so.0");
    const bool bound = library.Bind(image.SavePNG_RW, "IMG_SavePNG_RW") &&
                       library.Bind(image.Quit, "IMG_Quit") && library.Bind(init, "IMG_Init");
    if (!bound) {
        engine::Log::Error("Pictures: the picture library cannot be used (" + library.error() +
                           ")");
        return std::nullopt;
    }
#endif
    init(IMG_INIT_PNG);
    loaded = true;
    return image;
}

}  // namespace

const SdlImage* SdlImage::Get() {
    // A failed load is kept too, so later calls return null without another try or log line.
    static const std::optional<SdlImage> image = Load();
    return image ? &*image : nullptr;
}

void SdlImage::QuitIfLoaded() {
    // The flag is tested first because Get() itself would load the library.
    if (loaded) Get()->Quit();
}

}  // namespace backend
