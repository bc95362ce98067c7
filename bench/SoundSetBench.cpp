// Rendering the whole sound set happens at start-up, before the first scene; it must stay
// well under 300 ms.
#include <benchmark/benchmark.h>

#include "platform/audio/SoundRecipeLoader.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/audio/SoundSynthesizer.h"

namespace {

void BM_RenderSoundSet(benchmark::State& state) {
    const auto book =
        audio::SoundRecipeLoader::FromFile(std::filesystem::path(GS_CONTENT_DIR) / "sounds.json");
    const audio::SoundSynthesizer synth(book.sampleRate);
    for (auto _ : state) benchmark::DoNotOptimize(synth.RenderAll(book.recipes));
    state.counters["sounds"] = static_cast<double>(book.recipes.size());
}
BENCHMARK(BM_RenderSoundSet)->Unit(benchmark::kMillisecond);

// What start-up pays: reading the recipes as well as rendering them.
void BM_LoadSoundSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(audio::SoundSetLoader::Load(GS_CONTENT_DIR));
}
BENCHMARK(BM_LoadSoundSet)->Unit(benchmark::kMillisecond);

}  // namespace
