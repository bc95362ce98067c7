/*
 * Draws scenes or ready draw lists into an SDL surface in memory and saves that surface as a PNG.
 * Open must succeed before anything is drawn, as it creates the surface and the painter bound to
 * it. In a run, Draw picks the frame to render, RenderNow fills the draw list and paints it, and
 * Finish writes the screenshot.
 */
#include "platform/backend/sdl/OffscreenBackend.h"

#include "platform/backend/sdl/SdlImage.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/WholeFile.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrameRenderer.h"

namespace backend {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Open(int width, int height,
                                                         long long captureFrame,
                                                         std::filesystem::path screenshot) {
    // The constructor is private, so make_unique cannot be used. An early return destroys the
    // half-built object, and the destructor copes with a null surface.
    std::unique_ptr<OffscreenBackend> b(new OffscreenBackend());
    if (!b->libraries_.ok()) return nullptr;
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b->surface_) {
        engine::Log::Error(std::string("No offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    b->painter_ = std::make_unique<SurfacePainter>(b->surface_);
    b->captureFrame_ = captureFrame;
    b->screenshot_ = std::move(screenshot);
    return b;
}

OffscreenBackend::~OffscreenBackend() {
    // The painter was made on the surface, so it goes first.
    painter_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenBackend::Draw() {
    // Frame numbers come from the engine's clock; 0 means every frame.
    if (captureFrame_ == 0 || engine::Time::frameCount == captureFrame_) RenderNow();
}

void OffscreenBackend::RenderNow() {
    // Set before the scene is drawn, so that it is laid out for this picture's size.
    render::Screen::SetSize(surface_->w, surface_->h);
    ui::FrameRenderer::Draw(engine::SceneManager::GetActiveScene(), list_);
    painter_->Paint(list_);
    drew_ = true;
}

bool OffscreenBackend::SavePicture(const render::DrawList& list, int width, int height,
                                   const std::filesystem::path& file) {
    // A temporary backend serves only as surface and painter; no scene is involved.
    const auto picture = Open(width, height);
    if (!picture) return false;
    picture->painter_->Paint(list);
    return picture->SavePng(file);
}

bool OffscreenBackend::SavePng(const std::filesystem::path& file) const {
    // Closed by hand: on a full disk the buffered end of the picture fails only at close,
    // which IMG_SavePNG would not report.
    // Written whole or not at all: a failed picture leaves no truncated PNG behind.
    return engine::WholeFile::Write(file, [&](const std::filesystem::path& written) {
        const SdlImage* image = SdlImage::Get();
        SDL_RWops* out = image ? SDL_RWFromFile(written.string().c_str(), "wb") : nullptr;
        // The 0 tells SDL_image to leave the stream open, so that the close below can be checked.
        bool saved = out && image->SavePNG_RW(surface_, out, 0) == 0;
        if (out && SDL_RWclose(out) != 0) saved = false;
        if (!saved) {
            engine::Log::Error("Screenshot " + file.string() +
                               " could not be written: " + SDL_GetError());
        }
        return saved;
    });
}

bool OffscreenBackend::Finish() {
    if (screenshot_.empty()) return true;
    // Happens when the run ends before the frame to capture, for instance frame 100 in a run of
    // 50.
    if (!drew_) {
        engine::Log::Error("No frame was drawn for the screenshot " + screenshot_.string());
        return false;
    }
    if (!SavePng(screenshot_)) return false;
    engine::Log::Info("Screenshot written to " + screenshot_.string());
    return true;
}

SDL_Color OffscreenBackend::PixelAt(int x, int y) const {
    // Outside the picture the answer is transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stepped by the pitch in bytes, which may be more than width times 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace backend
