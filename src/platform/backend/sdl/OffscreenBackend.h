#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SurfacePainter.h"
#include "platform/render/DrawList.h"

namespace backend {

// Headless frames drawn by the software rasterizer into a picture in memory: the game's
// screenshots (`--screenshot FILE --frames N` draws frame N into FILE as PNG, written with
// SDL_image), the picture tests and the drawing benchmark. Deterministic on every machine.
class OffscreenBackend final : public Backend {
public:
    // Draws only frame `captureFrame` (every frame when 0) and writes it to `screenshot`
    // (nothing when empty) in Finish.
    static std::unique_ptr<OffscreenBackend> Open(int width, int height, long long captureFrame = 0,
                                                  std::filesystem::path screenshot = {});
    ~OffscreenBackend() override;

    bool PumpEvents() override { return true; }
    double NextFrameSeconds() override { return HeadlessBackend::kFrameSeconds; }
    void Draw() override;
    bool Finish() override;

    // Draws a ready draw list (a chart, not a scene) into a PNG of the given size.
    static bool SavePicture(const render::DrawList& list, int width, int height,
                            const std::filesystem::path& file);

    // Draws the running scene now.
    void RenderNow();
    bool SavePng(const std::filesystem::path& file) const;
    // The picture's pixel at (x, y) from the top-left.
    SDL_Color PixelAt(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }
    const render::DrawList& lastDrawList() const { return list_; }
    bool drewFrame() const { return drew_; }

private:
    OffscreenBackend() : libraries_(false) {}

    SdlLibraries libraries_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SurfacePainter> painter_;
    render::DrawList list_;
    long long captureFrame_ = 0;
    std::filesystem::path screenshot_;
    bool drew_ = false;
};

}  // namespace backend
