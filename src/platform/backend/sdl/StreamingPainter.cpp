/*
 * Paints a draw list on the CPU straight into a streaming texture's memory, then copies that
 * texture over the whole renderer output. Paint first has Fit match the texture to the output
 * size, and false means the frame was not drawn. Presenting is left to the caller.
 */
#include "platform/backend/sdl/StreamingPainter.h"

#include <string>

#include "platform/engine/Log.h"

namespace backend {

StreamingPainter::~StreamingPainter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool StreamingPainter::Fit(int width, int height) {
    // After a failed creation texture_ is null, so the next frame tries again even at the same
    // size.
    if (texture_ && width == width_ && height == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    width_ = width;
    height_ = height;
    if (!texture_) {
        engine::Log::Error(std::string("No streaming texture for the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool StreamingPainter::Paint(const render::DrawList& list) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
        return false;
    if (!Fit(width, height)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    // The surface only borrows the locked pixels, so freeing it leaves them alone, and it must be
    // gone before the unlock ends their validity.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                             SDL_PIXELFORMAT_ARGB8888);
    if (target) {
        painter_.SetTarget(target);
        painter_.Paint(list);
        painter_.SetTarget(nullptr);
        SDL_FreeSurface(target);
    }
    SDL_UnlockTexture(texture_);
    return SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
}

}  // namespace backend
