#pragma once

#include <SDL.h>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/render/DrawList.h"

namespace backend {

// Draws a frame's draw list straight into a 32-bit ARGB surface with the software
// rasterizer: the offscreen pictures (screenshots, picture tests, the benchmark).
class SurfacePainter {
public:
    explicit SurfacePainter(SDL_Surface* target) : target_(target), cache_(nullptr, fonts_) {}

    void Paint(const render::DrawList& list);
    // Another picture of the same format (a window's streaming texture, locked anew each frame).
    void SetTarget(SDL_Surface* target) { target_ = target; }

private:
    SDL_Surface* target_;
    SdlFonts fonts_;
    SdlTextCache cache_;
};

}  // namespace backend
