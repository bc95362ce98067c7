#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/headless/Backend.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlPainter.h"
#include "platform/render/DrawList.h"

namespace backend {

// The game in a resizable, high-density-aware window: mouse, touch and keys in, the
// scene drawn every frame, frames as long as real time says (vsync paces them).
class SdlBackend final : public Backend {
public:
    struct WindowOptions {
        int width = 1280;
        int height = 720;
        std::string title = "Gassy Street";
    };

    // Null, with a log line, when no window can be opened.
    static std::unique_ptr<SdlBackend> Open(const WindowOptions& options);
    ~SdlBackend() override;

    bool PumpEvents() override;
    double NextFrameSeconds() override;
    void Draw() override;
    void Present() override;

private:
    SdlBackend() : libraries_(true) {}

    SdlLibraries libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    SdlInput input_;
    render::DrawList list_;
    Uint64 lastCounter_ = 0;
};

}  // namespace backend
