#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace {

// A profile as it looks after some play: five chapters, seven characters, every item list.
void FillProfile() {
    Profile::ResetStatics();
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
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameManager::SetVehiclesCaught(GameManager::VehiclesCaught() + 1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    if (!micros.empty()) {
        std::sort(micros.begin(), micros.end());
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
    }
}

void BM_CatchWriteThroughSqlite(benchmark::State& state) {
    engine::Log::SetEcho(true);
    std::string pattern = (std::filesystem::temp_directory_path() / "gassy-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    auto store = prefs::SqlitePreferencesStore::OpenOrFallback(folder / "profile.db");
    if (!dynamic_cast<prefs::SqlitePreferencesStore*>(store.get())) {
        state.SkipWithError("no SQLite store");
    } else {
        prefs::Preferences::Install(std::move(store));
        RunCatches(state);
    }
    prefs::Preferences::ResetToMemory();  // closes the file before it is removed
    Profile::ResetStatics();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CatchWriteThroughSqlite)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same catch against memory: what the two JSON texts cost without the file.
void BM_CatchWriteThroughMemory(benchmark::State& state) {
    prefs::Preferences::ResetToMemory();
    RunCatches(state);
    Profile::ResetStatics();
}
BENCHMARK(BM_CatchWriteThroughMemory)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
