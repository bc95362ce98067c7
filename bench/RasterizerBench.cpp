// The software rasteriser painting a busy street at 1280 x 720: two seconds of a record
// game's frames (traffic, pavement, scenery, the game's panels and text), drawn in turn into
// the offscreen picture. Only the painting is timed, not the scene's draw list. This is what
// a window without a GPU costs per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SurfacePainter.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrameRenderer.h"
#include "support/StreetRun.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void BM_PaintBusyStreet(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    auto picture = backend::OffscreenBackend::Open(kWidth, kHeight);
    if (!picture) {
        state.SkipWithError("no offscreen picture");
        return;
    }
    benchsupport::StartStreet(1, chapter);
    render::Screen::SetSize(kWidth, kHeight);
    std::vector<render::DrawList> frames(120);
    std::size_t triangles = 0;
    for (render::DrawList& list : frames) {
        benchsupport::StepPlaying();
        ui::FrameRenderer::Draw(engine::SceneManager::GetActiveScene(), list);
        triangles += list.TriangleCount();
    }
    backend::SurfacePainter painter(picture->surface());
    painter.Paint(frames.front());  // the text cache filled

    std::vector<double> millis;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        painter.Paint(frames[next]);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        millis.push_back(took.count() * 1e3);
        next = (next + 1) % frames.size();
    }
    std::sort(millis.begin(), millis.end());
    if (!millis.empty()) {
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    }
    state.counters["triangles"] =
        static_cast<double>(triangles) / static_cast<double>(frames.size());
    engine::World::Reset();
    engine::AssetRegistry::Clear();
}
// New York and Dakar, the two busiest streets.
BENCHMARK(BM_PaintBusyStreet)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
