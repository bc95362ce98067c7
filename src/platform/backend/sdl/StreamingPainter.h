#pragma once

#include <SDL.h>

#include "platform/backend/sdl/SurfacePainter.h"
#include "platform/render/DrawList.h"

namespace backend {

// For a window without an accelerated renderer: SDL's software geometry is several times
// slower than our span rasteriser, so each frame is drawn by the rasteriser into the
// pixels of a streaming texture, which SDL then only has to copy to the window.
class StreamingPainter {
public:
    explicit StreamingPainter(SDL_Renderer* renderer) : renderer_(renderer), painter_(nullptr) {}
    ~StreamingPainter();
    StreamingPainter(const StreamingPainter&) = delete;
    StreamingPainter& operator=(const StreamingPainter&) = delete;

    // False when nothing could be drawn (the window is left as it was).
    bool Paint(const render::DrawList& list);

private:
    bool Fit(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    SurfacePainter painter_;
};

}  // namespace backend
