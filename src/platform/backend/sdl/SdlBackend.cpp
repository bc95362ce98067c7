#include "platform/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "platform/backend/sdl/ShortTimeSlices.h"
#include "platform/backend/sdl/SoftwareGl.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrameRenderer.h"

namespace backend {

namespace {
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// Frames that run without the pacer's own wait at the start, to learn whether presenting
// waits for the display (vsync honoured) or returns at once.
constexpr int kVsyncProbeFrames = 30;
// With vsync the game's own wait ends this early, so that it never makes a frame miss the
// display.
constexpr double kVsyncMargin = 0.002;
// With GS_FRAME_STATS set, the frames shown are logged every that many seconds (this often
// when it is not a number above 0).
constexpr double kStatsSeconds = 5;
// A frame this late after the one before is two missed at 60 Hz: a stutter a player sees.
constexpr double kLateFrameSeconds = 0.033;
// A sleep ends a little after the time asked for; the frame's last that many seconds before
// its deadline are waited out by watching the clock instead.
constexpr double kWatchedSeconds = 0.0003;

double StatsPeriod() {
    const char* value = SDL_getenv("GS_FRAME_STATS");
    if (!value) return 0;
    const double seconds = std::strtod(value, nullptr);
    return seconds > 0 ? seconds : kStatsSeconds;
}

// With GS_FRAME_TIMES=FILE, the time between each frame shown and the one before, in
// milliseconds, one a line (for measuring: percentiles over a stretch of any length).
std::FILE* OpenFrameTimesFile() {
    const char* path = SDL_getenv("GS_FRAME_TIMES");
    if (!path || !*path) return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (!file) engine::Log::Warning(fmt::format("GS_FRAME_TIMES: cannot write {}", path));
    return file;
}

// An OpenGL renderer on a CPU-only driver (no graphics card, or none the system uses),
// unless the player named the renderer in SDL_RENDER_DRIVER.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && *chosen) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl")
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    void* found = SDL_GL_GetProcAddress("glGetString");
    GetString getString = nullptr;
    std::memcpy(&getString, &found, sizeof getString);  // object to function pointer
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    if (!IsSoftwareGl(gl)) return false;
    engine::Log::Info(
        fmt::format("Window renderer {} runs on {}, a software OpenGL: the game "
                    "draws with its own rasteriser instead",
                    info.name, gl));
    return true;
}

// The game's icon on the window, from the content folder (the same art as the desktop's).
// A BMP: SDL reads it itself, so showing it loads no picture library.
void ShowIcon(SDL_Window* window) {
    const std::string file = (engine::ContentFolder::Get() / "WindowIcon.bmp").string();
    SDL_Surface* icon = SDL_LoadBMP(file.c_str());
    if (!icon) {
        engine::Log::Warning(fmt::format("No window icon: {} ({})", file, SDL_GetError()));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double CounterSeconds(Uint64 counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Returns close after `seconds` on the performance counter's clock: sleeps to shortly before
// it (SDL_Delay sleeps whole milliseconds), then watches the clock for the rest.
void WaitUntil(double seconds) {
    for (;;) {
        const double left = seconds - CounterSeconds(SDL_GetPerformanceCounter());
        if (left <= 0) return;
        if (left > kWatchedSeconds)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - kWatchedSeconds));
    }
}

std::optional<WindowEvent> WindowEventOf(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return WindowEvent::FocusLost;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                return WindowEvent::FocusGained;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return WindowEvent::Minimised;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return WindowEvent::Restored;
            default:
                return std::nullopt;
        }
    }
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return WindowEvent::Background;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowEvent::Foreground;
        default:
            return std::nullopt;
    }
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    if (!b->libraries_.ok()) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's software renderer draws into the window's surface. Left to itself, SDL would
    // back that surface with an OpenGL texture (and, without a GPU, start Mesa's software
    // GL with its threads to copy every frame once more); the window system's shared
    // memory is the shorter way. The environment variable of the hint still decides.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        engine::Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    b->renderer_ =
        SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (b->renderer_ && DrawsOnTheProcessor(b->renderer_)) {
        // Its every frame costs more of the processor than the game's own rasteriser.
        SDL_DestroyRenderer(b->renderer_);
        b->renderer_ = nullptr;
    }
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        engine::Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // After the renderer: an OpenGL one makes SDL create the window anew.
    ShowIcon(b->window_);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    const bool software =
        (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0;
    engine::Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?") +
                      (software ? " (frames drawn by the game's rasteriser)" : ""));
    if (software) {
        // Its present never waits for the display: the game's own wait paces every frame.
        b->probedFrames_ = kVsyncProbeFrames;
        b->streaming_ = std::make_unique<StreamingPainter>(b->renderer_);
    } else {
        b->painter_ = std::make_unique<SdlPainter>(b->renderer_);
    }
    // With a window there is a desktop, and with it a browser for the game's web pages.
    engine::Application::SetUrlOpener(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    AskForShortTimeSlices();
    b->statsPeriod_ = StatsPeriod();
    b->frameTimesFile_.reset(OpenFrameTimesFile());
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(b->window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        b->pacer_.SetDisplayRate(mode.refresh_rate);
    }
    return b;
}

SdlBackend::~SdlBackend() {
    engine::Application::SetUrlOpener({});
    painter_.reset();
    streaming_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlBackend::Handle(const SDL_Event& e) {
    if (auto event = WindowEventOf(e)) state_.Handle(*event);
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        exposed_ = true;
    }
    return input_.Handle(e, window_, renderer_);
}

bool SdlBackend::WaitForFrame() {
#ifdef __EMSCRIPTEN__
    // In a browser page the browser calls one frame per animation frame and hands events
    // over only between frames: a wait here would hold the page still (FrameDue paces it).
    frameStart_ = SDL_GetPerformanceCounter();
    return true;
#endif
    const Uint64 start = frameStart_;
    frameStart_ = SDL_GetPerformanceCounter();
    if (start == 0) return true;
    const double period = pacer_.Period();
    bool open = true;
    if (pacer_.WaitsForInput()) {
        // Pointer motion alone changes nothing on screen: it does not end the wait.
        for (;;) {
            const double left = period - Seconds(start, SDL_GetPerformanceCounter());
            SDL_Event e;
            if (left <= 0 || !SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(left * 1000))))
                break;
            if (e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION) continue;
            open = Handle(e);
            break;
        }
    } else if (PacedByTheGame()) {
        // Present waits for the frame's beat, once its picture is ready.
    } else if (probedFrames_ >= kVsyncProbeFrames) {
        // With vsync the present waits out the end of the period itself.
        const double left = period - kVsyncMargin - Seconds(start, SDL_GetPerformanceCounter());
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    } else {
        probeSeconds_ += Seconds(start, SDL_GetPerformanceCounter());
        if (++probedFrames_ == kVsyncProbeFrames) {
            // Frames that come no faster than the display's rate are paced by its vsync.
            vsyncHonoured_ = probeSeconds_ / kVsyncProbeFrames > 0.9 * period;
            engine::Log::Info(vsyncHonoured_ ? "Frames paced by the display's vsync"
                                             : "Vsync not honoured: frames capped by the game");
        }
    }
    frameStart_ = SDL_GetPerformanceCounter();
    return open;
}

bool SdlBackend::FrameDue() {
    if (!pacer_.WaitsForInput() || frameStart_ == 0) return true;
    // A page hands its input over between frames, and any event ends the wait below; a
    // still picture then needs a frame only for what changes with time alone (a
    // countdown's seconds).
    constexpr double kPageStillSeconds = 0.25;
    const double period = pacer_.hidden() ? pacer_.Period() : kPageStillSeconds;
    if (Seconds(frameStart_, SDL_GetPerformanceCounter()) >= period) return true;
    // Pointer motion alone changes nothing on screen: it does not cut the wait short.
    const int waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    const int motion =
        SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) +
        SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FINGERMOTION, SDL_FINGERMOTION);
    return waiting > motion;
}

bool SdlBackend::PumpEvents() {
    bool open = WaitForFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = Handle(e) && open;
    pacer_.SetHidden(state_.hidden());
    return open;
}

double SdlBackend::NextFrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 last = std::exchange(lastCounter_, now);
    return last == 0 ? kFirstFrameSeconds : Seconds(last, now);
}

void SdlBackend::Draw() {
    changed_ = false;
    if (state_.hidden()) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    render::Screen::SetSize(w, h);
    ui::FrameRenderer::Draw(engine::SceneManager::GetActiveScene(), building_);
    changed_ = exposed_ || !(building_ == shown_);
    pacer_.PictureBuilt(changed_);
}

void SdlBackend::Paint() {
    if (!streaming_) {
        painter_->Paint(shown_);
        return;
    }
    // The frame's texture covers the whole window: clearing it first would only be
    // overwritten.
    if (!streaming_->Paint(shown_)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
}

bool SdlBackend::PacedByTheGame() const {
    return probedFrames_ >= kVsyncProbeFrames && !vsyncHonoured_ && !pacer_.WaitsForInput();
}

void SdlBackend::WaitForBeat() {
    const double now = CounterSeconds(SDL_GetPerformanceCounter());
    WaitUntil(deadline_.Next(now, pacer_.Period()));
}

void SdlBackend::Present() {
    // Waiting after the painting, right before the present, shows frames at even intervals
    // whatever each one cost to draw. A frame without changes keeps the beat too.
    const bool paced = PacedByTheGame();
    if (!changed_) {
        if (paced) WaitForBeat();
        return;
    }
    std::swap(building_, shown_);
    exposed_ = false;
    Paint();
    // SDL's software renderer copies the frame to the window at the present unless told
    // now: done before the wait, only the handing over to the window system is left on the beat.
    if (streaming_) SDL_RenderFlush(renderer_);
    if (paced) WaitForBeat();
    SDL_RenderPresent(renderer_);
    CountShown();
}

void SdlBackend::CountShown() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 last = std::exchange(lastShown_, now);
    if (last != 0 && frameTimesFile_) {
        // Written through at once: a measuring script reads the file while the game runs.
        std::fprintf(frameTimesFile_.get(), "%.3f\n", Seconds(last, now) * 1000);
        std::fflush(frameTimesFile_.get());
    }
    if (statsPeriod_ <= 0) return;
    if (statsStart_ == 0) statsStart_ = now;
    if (last != 0) frameTimes_.Add(Seconds(last, now));
    ++statsFrames_;
    const double seconds = Seconds(statsStart_, now);
    if (seconds < statsPeriod_) return;
    engine::Log::Info(fmt::format(
        "Frames shown: {} in {:.1f} s ({:.1f} per second); p99 {:.1f} ms, {} over 33 ms",
        statsFrames_, seconds, statsFrames_ / seconds, frameTimes_.P99Seconds() * 1000,
        frameTimes_.Over(kLateFrameSeconds)));
    statsStart_ = now;
    statsFrames_ = 0;
    frameTimes_.Clear();
}

}  // namespace backend
