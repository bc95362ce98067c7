// Drawing the gallery at 1280 x 720 with the software renderer, frame by frame: the draw
// list of the scene and its painting into the offscreen picture. Target: median under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateContent.h"
#include "platform/ui/UiComponents.h"
#include "scenes/GalleryScene.h"

namespace {

void BM_DrawGallery(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World::Reset();
    render::RenderComponents::Register();
    ui::UiComponents::Register();
    render::TemplateContent::Load(render::TemplateContent::DefaultDir());
    engine::SceneManager::Register("Gallery", 101, scenes::BuildGalleryScene);
    auto picture = backend::OffscreenBackend::Open(1280, 720);
    if (!picture || !engine::SceneManager::Open("Gallery")) {
        state.SkipWithError("no offscreen renderer or no gallery");
        return;
    }
    for (int i = 0; i < 30; ++i)
        engine::World::Step(1.0 / 60.0);  // particles under way, text cached
    picture->RenderNow();

    std::vector<double> millis;
    for (auto _ : state) {
        engine::World::Step(1.0 / 60.0);  // the scene moves on, outside the measurement
        const auto start = std::chrono::steady_clock::now();
        picture->RenderNow();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        millis.push_back(took.count() * 1e3);
    }
    std::sort(millis.begin(), millis.end());
    if (!millis.empty()) {
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    }
    state.counters["triangles"] = static_cast<double>(picture->lastDrawList().TriangleCount());
    engine::World::Reset();
    engine::AssetRegistry::Clear();
}
BENCHMARK(BM_DrawGallery)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
