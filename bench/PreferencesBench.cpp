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
#include "support/BenchFolder.h"
#include "support/LatencyRecorder.h"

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
    const benchsupport::BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = prefs::SqlitePreferencesStore::OpenOrFallback(folder.path() / "profile.db");
        if (!dynamic_cast<prefs::SqlitePreferencesStore*>(store.get()))
            state.SkipWithError("no SQLite store");
        const std::array<const char*, 4> keys{"MainData", "PlayerData", "LimitsData", "TimersData"};
        std::string value = RecordText();
        benchsupport::LatencyRecorder latency(state);
        std::size_t n = 0;
        for (auto _ : state) {
            value[20] = static_cast<char>('a' + n % 26);  // a changed record, as in play
            latency.Start();
            store->SetString(keys[n % keys.size()], value);
            latency.Stop();
            ++n;
        }
    }
}
BENCHMARK(BM_PreferencesSetString2KB)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
