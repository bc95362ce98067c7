#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/text/TextRun.h"

namespace backend {

// Rendered text runs kept as white textures (vertex colours tint them), dropped when a
// few frames pass without use.
class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int ascent = 0;  // of the run's own font
        long long lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Null texture when the run draws nothing.
    const Entry& Get(const text::TextRun& run, int pixelSize, bool bold);
    // Frees what has not been drawn for a while.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, bool, int, bool>;
    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace backend
