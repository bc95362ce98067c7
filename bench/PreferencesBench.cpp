#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace {

// A profile record of 2 KB, the size the game saves on every catch.
std::string RecordText() {
    std::string text = "{\"chapters\":[";
    for (int i = 0; text.size() < 2048; ++i) text += "{\"level\":" + std::to_string(i) + "},";
    text.resize(2048);
    return text;
}

// One save of a 2 KB record into the SQLite profile, timed write by write so the median and
// the worst single save of a run can be reported. No checkpoint during the run: the game only
// checkpoints on scene switches, and a level plays far fewer saves than this between two.
void BM_PreferencesSetString2KB(benchmark::State& state) {
    engine::Log::SetEcho(true);
    std::string pattern = (std::filesystem::temp_directory_path() / "gassy-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        auto store = prefs::SqlitePreferencesStore::OpenOrFallback(folder / "profile.db");
        if (!dynamic_cast<prefs::SqlitePreferencesStore*>(store.get()))
            state.SkipWithError("no SQLite store");
        const std::array<const char*, 4> keys{"MainData", "PlayerData", "LimitsData", "TimersData"};
        std::string value = RecordText();
        std::vector<double> micros;
        micros.reserve(static_cast<std::size_t>(state.max_iterations));
        std::size_t n = 0;
        for (auto _ : state) {
            value[20] = static_cast<char>('a' + n % 26);  // a changed record, as in play
            const auto start = std::chrono::steady_clock::now();
            store->SetString(keys[n % keys.size()], value);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            micros.push_back(took.count() * 1e6);
            ++n;
        }
        if (!micros.empty()) {
            std::sort(micros.begin(), micros.end());
            state.counters["p50_us"] = micros[micros.size() / 2];
            state.counters["p99_us"] = micros[micros.size() * 99 / 100];
            state.counters["max_us"] = micros.back();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSetString2KB)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
