#pragma once

#include <SDL.h>

#include <vector>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/render/DrawList.h"

namespace backend {

// Draws a frame's draw list with an SDL renderer: shapes as geometry, text as textured
// quads of its shaped runs, all clipped to the letterboxed view.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);

    void Paint(const render::DrawList& list);
    SdlFonts& fonts() { return fonts_; }

private:
    void DrawText(const render::TextDraw& text);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    SdlTextCache cache_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace backend
