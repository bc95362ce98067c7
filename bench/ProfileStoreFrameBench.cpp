#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/BenchFolder.h"
#include "support/LatencyRecorder.h"

namespace {

// A main record of 13 KB, the size of a profile well into the game.
std::string MainRecordText() {
    std::string text = "{\"chapters\":[";
    for (int i = 0; text.size() < 13 * 1024; ++i) text += "{\"level\":" + std::to_string(i) + "},";
    text.resize(13 * 1024);
    return text;
}

// What a scene switch asks of the store. Earlier builds folded the WAL into the file here,
// on the frame loop; this build leaves that to the store's own worker.
void AtSceneSwitch(prefs::PreferencesStore&) {}

constexpr auto kRestOfFrame = std::chrono::milliseconds(2);

std::uintmax_t WalSize(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
    return ec ? 0 : size;
}

// The store's share of one frame in a long session that is never closed cleanly: every frame
// saves the 13 KB main record (far more often than play does), and every Nth frame is a
// scene switch (N = the argument; 0: a session that stays in one scene). Between two frames
// the game draws; here the rest of a frame is 2 ms, as at 500 frames a second, which leaves
// the store less time between saves than any real frame rate. Reports the worst frame
// (max_us) and the largest WAL seen (wal_max_mb).
void BM_ProfileStoreFramesWithSavesAndSceneSwitches(benchmark::State& state) {
    engine::Log::SetEcho(true);
    const benchsupport::BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const auto file = folder.path() / "profile.db";
    auto store = prefs::SqlitePreferencesStore::OpenOrFallback(file);
    if (!dynamic_cast<prefs::SqlitePreferencesStore*>(store.get()))
        state.SkipWithError("no SQLite store");
    std::string value = MainRecordText();
    std::uintmax_t walMax = 0;
    const long long switchEvery = state.range(0);
    {
        benchsupport::LatencyRecorder latency(state);
        long long frame = 0;
        for (auto _ : state) {
            value[20] = static_cast<char>('a' + frame % 26);  // a changed record, as in play
            latency.Start();
            store->SetString("MainData", value);
            ++frame;
            if (switchEvery > 0 && frame % switchEvery == 0) AtSceneSwitch(*store);
            latency.Stop();
            std::this_thread::sleep_for(kRestOfFrame);
            if (frame % 50 == 0) walMax = std::max(walMax, WalSize(file));
        }
    }
    state.counters["wal_max_mb"] = static_cast<double>(walMax) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ProfileStoreFramesWithSavesAndSceneSwitches)
    ->Arg(600)
    ->Arg(0)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
