#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/headless/Backend.h"
#include "platform/backend/headless/FramePacer.h"
#include "platform/backend/headless/WindowState.h"
#include "platform/backend/sdl/FrameDeadline.h"
#include "platform/backend/sdl/FrameTimes.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlPainter.h"
#include "platform/backend/sdl/StreamingPainter.h"
#include "platform/render/DrawList.h"

namespace backend {

// The game in a resizable, high-density-aware window: mouse, touch and keys in, the
// scene drawn as the frame pacer says (the display's rate while things move, rarely while
// the picture stands still, never while the window is out of view).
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
    bool FrameDue() override;
    double NextFrameSeconds() override;
    void Draw() override;
    void Present() override;

private:
    SdlBackend() : libraries_(true) {}
    bool Handle(const SDL_Event& event);
    // Waits out the rest of the frame's period; an input event ends a long wait early.
    bool WaitForFrame();
    // Frames capped by the game's own wait: neither vsync nor a still picture paces them.
    bool PacedByTheGame() const;
    // Waits for the frame's beat (FrameDeadline).
    void WaitForBeat();
    void Paint();
    void CountShown();

    SdlLibraries libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;          // accelerated renderers
    std::unique_ptr<StreamingPainter> streaming_;  // SDL's software renderer
    SdlInput input_;
    WindowState state_;
    FramePacer pacer_;
    FrameDeadline deadline_;
    render::DrawList building_, shown_;
    bool changed_ = false;
    bool exposed_ = true;  // the window needs painting whatever the picture
    bool vsyncHonoured_ = false;
    int probedFrames_ = 0;
    double probeSeconds_ = 0;
    double statsPeriod_ = 0;  // GS_FRAME_STATS: log the frames shown this often (0: never)
    Uint64 statsStart_ = 0;
    int statsFrames_ = 0;
    FrameTimes frameTimes_;  // since statsStart_
    Uint64 lastShown_ = 0;
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, CloseFile> frameTimesFile_;  // GS_FRAME_TIMES
    Uint64 frameStart_ = 0;
    Uint64 lastCounter_ = 0;
};

}  // namespace backend
