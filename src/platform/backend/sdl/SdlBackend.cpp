#include "platform/backend/sdl/SdlBackend.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrameRenderer.h"

namespace backend {

namespace {
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
constexpr double kShortestFrameSeconds = 1.0 / 240.0;
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    if (!b->libraries_.ok()) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        engine::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    b->renderer_ =
        SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        engine::Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    engine::Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?"));
    b->painter_ = std::make_unique<SdlPainter>(b->renderer_);
    // With a window there is a desktop, and with it a browser for the game's web pages.
    engine::Application::SetUrlOpener(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    return b;
}

SdlBackend::~SdlBackend() {
    engine::Application::SetUrlOpener({});
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlBackend::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) open = input_.Handle(e, window_, renderer_) && open;
    return open;
}

double SdlBackend::NextFrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return kFirstFrameSeconds;
    }
    double seconds = static_cast<double>(now - lastCounter_) / frequency;
    if (seconds < kShortestFrameSeconds) {  // no vsync: do not spin
        SDL_Delay(static_cast<Uint32>((kShortestFrameSeconds - seconds) * 1000.0) + 1);
        seconds = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    return seconds;
}

void SdlBackend::Draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    render::Screen::SetSize(w, h);
    ui::FrameRenderer::Draw(engine::SceneManager::GetActiveScene(), list_);
}

void SdlBackend::Present() {
    painter_->Paint(list_);
    SDL_RenderPresent(renderer_);
}

}  // namespace backend
