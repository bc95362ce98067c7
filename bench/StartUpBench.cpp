// What the game's start does before its first scene, on the shipped content: the pictures,
// skeletons, controllers and templates registered to be read on demand, then the data
// assets (chapters, characters, locations...) that name them, and the texts. Reading every
// record here instead of on demand shows as a jump of the first figure (8 ms of CPU when it
// was written, on a busy machine); the second, everything read at once as tests do, was
// about five times that.
#include <benchmark/benchmark.h>

#include "core/GameLaunch.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/render/Sprite.h"
#include "scenes/SceneContent.h"

namespace {

void LoadContent(benchmark::State& state, bool onDemand) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        engine::AssetRegistry::Clear();
        GameLaunch::Reset();
        const bool loaded = scenes::SceneContent::Load(GS_CONTENT_DIR, onDemand) &&
                            Content::LoadAtStartUp(GS_CONTENT_DIR);
        if (!loaded) {
            state.SkipWithError("the content did not load");
            break;
        }
        benchmark::DoNotOptimize(engine::AssetRegistry::Knows<render::Sprite>("car"));
    }
    engine::AssetRegistry::Clear();
    GameLaunch::Reset();
}

void BM_StartUpContentOnDemand(benchmark::State& state) {
    LoadContent(state, true);
}
BENCHMARK(BM_StartUpContentOnDemand)->Unit(benchmark::kMillisecond);

void BM_StartUpContentAllAtOnce(benchmark::State& state) {
    LoadContent(state, false);
}
BENCHMARK(BM_StartUpContentAllAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
