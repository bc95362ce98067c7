#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/text/TextRun.h"

namespace backend {

// Rendered text runs kept as white ARGB pictures (and, for a window's renderer, as
// textures), tinted when drawn; dropped when a few frames pass without use, and all at once
// when a font that was not there yet arrives.
class SdlTextCache {
public:
    struct Entry {
        SDL_Surface* surface = nullptr;  // ARGB8888
        SDL_Texture* texture = nullptr;  // only with a renderer
        int width = 0, height = 0;
        int ascent = 0;  // of the run's own font
        long long lastUsed = 0;
    };

    // `renderer` may be null: pictures only.
    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // An entry without a picture when the run draws nothing.
    const Entry& Get(const text::TextRun& run, int pixelSize, bool bold);
    // Frees what has not been drawn for a while.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, bool, int, bool>;
    static void Free(Entry& e);
    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
    unsigned fontGeneration_ = 0;  // of the fonts the entries were drawn with
};

}  // namespace backend
