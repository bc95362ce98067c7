/*
 * Copies the folder SDL reports into a path, then frees SDL's string.
 */
#include "platform/backend/sdl/SdlBasePath.h"

#include <SDL.h>

namespace backend {

std::filesystem::path SdlBasePath::Get() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path path(base);
    SDL_free(base);
    return path;
}

}  // namespace backend
