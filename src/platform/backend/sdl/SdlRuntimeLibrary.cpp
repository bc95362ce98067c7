/*
 * Loads a shared library through SDL and looks up functions by name, keeping a message when either
 * fails.
 */
#include "platform/backend/sdl/SdlRuntimeLibrary.h"

#include <SDL.h>

namespace backend {

SdlRuntimeLibrary::SdlRuntimeLibrary(const char* file) : handle_(SDL_LoadObject(file)) {
    if (!handle_) error_ = std::string(file) + ": " + SDL_GetError();
}

void* SdlRuntimeLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    void* found = SDL_LoadFunction(handle_, name);
    // The first message stays; later misses do not replace it.
    if (!found && error_.empty()) error_ = std::string("no ") + name + ": " + SDL_GetError();
    return found;
}

}  // namespace backend
