#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/BenchFolder.h"
#include "support/LatencyRecorder.h"

namespace {

// A profile as it looks after some play: five chapters, seven characters, every item list.
void FillProfile() {
    GameLaunch::Reset();
    Profile::CheckData();
    GameManager::GetChapters();
    GameManager::GetCharacters();
    GameManager::GetFartEffects();
    GameManager::GetStealthFartEffects();
    GameManager::GetSpecialItems();
    GameManager::SetPlayerCoins(12345);
    GameManager::SetPlayerExperience(4321);
}

// One caught vehicle as the street counts it: the counter goes up through the facade, which
// saves MainData in the profile's setter and once more itself. Timed catch by catch so the
// median and the worst single catch of a run can be reported.
void RunCatches(benchmark::State& state) {
    FillProfile();
    state.counters["MainData_bytes"] =
        static_cast<double>(prefs::Preferences::Store().GetString("MainData", "").size());
    benchsupport::LatencyRecorder latency(state);
    for (auto _ : state) {
        latency.Start();
        GameManager::SetVehiclesCaught(GameManager::VehiclesCaught() + 1);
        latency.Stop();
    }
}

void BM_CatchWriteThroughSqlite(benchmark::State& state) {
    engine::Log::SetEcho(true);
    const benchsupport::BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    auto store = prefs::SqlitePreferencesStore::OpenOrFallback(folder.path() / "profile.db");
    if (!dynamic_cast<prefs::SqlitePreferencesStore*>(store.get())) {
        state.SkipWithError("no SQLite store");
    } else {
        prefs::Preferences::Install(std::move(store));
        RunCatches(state);
    }
    prefs::Preferences::ResetToMemory();  // closes the file before it is removed
    GameLaunch::Reset();
}
BENCHMARK(BM_CatchWriteThroughSqlite)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same catch against memory: what the two JSON texts cost without the file.
void BM_CatchWriteThroughMemory(benchmark::State& state) {
    prefs::Preferences::ResetToMemory();
    RunCatches(state);
    GameLaunch::Reset();
}
BENCHMARK(BM_CatchWriteThroughMemory)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
