// The street game simulated headless with drawing off, played by the built-in player:
// the cost of one frame with traffic and pavement running, and one hour of game time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneContent.h"
#include "scenes/SceneList.h"
#include "scenes/StreetSelection.h"
#include "street/AutoPlayer.h"
#include "street/GameController.h"
#include "street/SideWalkElementsController.h"
#include "street/StreetGame.h"
#include "street/VehicleController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A fresh launch on an in-memory profile, then a record game of New York (it never ends
// by itself) with the built-in player; a lost game is restarted.
void StartStreet(std::uint32_t seed) {
    engine::Log::SetEcho(false);
    engine::World::Reset();
    prefs::Preferences::ResetToMemory();
    engine::AssetRegistry::Clear();
    GameLaunch::Reset();
    StreetGame::Reset();
    audio::Audio::UseRecording();
    audio::Haptics::UseRecording();
    sdk::Analytics::UseRecording();
    engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
    engine::SceneManager::ClearRegistry();
    scenes::RegisterAllScenes();
    scenes::SceneContent::Load(GS_CONTENT_DIR);
    Content::LoadAtStartUp(GS_CONTENT_DIR);
    Profile::CheckData();
    scenes::StreetSelection::Select(::GameType::Record, 0, 0);
    AutoPlayer::enabled = true;
    engine::Random::InitState(seed);
    engine::SceneManager::Open("RecordGameScene");
    for (int i = 0; i < 600; ++i) engine::World::Step(kFrame);  // loading and the first traffic
}

// Plays on after a loss: the next game starts as the restart button would start it.
void StepPlaying() {
    if (GameController::lastResult) {
        GameController::lastResult.reset();
        engine::SceneManager::ReloadActiveScene();
    }
    engine::World::Step(kFrame);
}

void BM_StreetFrame(benchmark::State& state) {
    StartStreet(1);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t movers = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        StepPlaying();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        movers += VehicleController::vehicles.size() + SideWalkElementsController::elements.size();
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["movers_per_frame"] =
        static_cast<double>(movers) / static_cast<double>(micros.size());
    engine::World::Reset();
}
BENCHMARK(BM_StreetFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_StreetOneHourOfGameTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartStreet(2);
        state.ResumeTiming();
        for (int frame = 0; frame < 60 * 60 * 60; ++frame) StepPlaying();
    }
    engine::World::Reset();
}
BENCHMARK(BM_StreetOneHourOfGameTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
