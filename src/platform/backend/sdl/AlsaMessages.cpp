#include "platform/backend/sdl/AlsaMessages.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstring>
#include <string_view>

namespace backend {

namespace {
#ifndef __EMSCRIPTEN__
// The library's error handler: (file, line, function, error, format, ...).
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void Quiet(const char*, int, const char*, int, const char*, ...) {}
#endif
}  // namespace

void SilenceAlsaMessages() {
#ifndef __EMSCRIPTEN__
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) != "alsa") return;
    // The copy SDL opened; RTLD_NOLOAD opens none of its own.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    void* found = dlsym(library, "snd_lib_error_set_handler");
    SetErrorHandler set = nullptr;
    std::memcpy(&set, &found, sizeof set);  // object to function pointer
    if (set) set(&Quiet);
    dlclose(library);  // SDL's own reference keeps it loaded
#endif
}

}  // namespace backend
