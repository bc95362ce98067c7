/*
 * Walks a draw list in order and rasterises it into the target surface, which must be set and hold
 * 32-bit ARGB pixels. Shapes go to the rasteriser as index ranges, texts as the cached surfaces
 * TextQuads places. Its cache has no renderer and so makes no textures.
 */
#include "platform/backend/sdl/SurfacePainter.h"

#include <cmath>

#include "platform/backend/sdl/SoftwareRasterizer.h"
#include "platform/backend/sdl/TextQuads.h"

namespace backend {

void SurfacePainter::Paint(const render::DrawList& list) {
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    // SDL gives the pitch in bytes; the rasteriser counts in 4-byte pixels.
    SoftwareRasterizer raster(static_cast<std::uint32_t*>(target_->pixels), target_->w, target_->h,
                              target_->pitch / 4);
    const int vx = static_cast<int>(std::lround(list.viewport.x));
    const int vy = static_cast<int>(std::lround(list.viewport.y));
    const int vw = static_cast<int>(std::lround(list.viewport.w));
    const int vh = static_cast<int>(std::lround(list.viewport.h));
    // The bars exist only when the window is not 16:9.
    if (vw < target_->w || vh < target_->h) {
        // Has to come before SetClip, while the clip still covers the whole target.
        raster.FillRect(0, 0, target_->w, target_->h, list.clearColor);
    }
    raster.SetClip(vx, vy, vw, vh);
    raster.FillRect(vx, vy, vw, vh, list.viewportColor);
    for (const render::DrawBatch& batch : list.batches) {
        if (batch.kind == render::DrawBatch::Kind::Text) {
            const render::TextDraw& t = list.texts[batch.text];
            TextQuads::Place(
                t, fonts_, cache_, [&](const SdlTextCache::Entry& e, const render::Affine2& m) {
                    // The surface needs no null check here, since Place skips entries without one.
                    raster.Picture(static_cast<const std::uint32_t*>(e.surface->pixels), e.width,
                                   e.height, e.surface->pitch / 4, m, t.color);
                });
        } else {
            raster.Triangles(list.vertices.data(), list.indices.data() + batch.firstIndex,
                             batch.indexCount);
        }
    }
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    cache_.EndFrame();
}

}  // namespace backend
