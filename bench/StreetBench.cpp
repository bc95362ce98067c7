// The street game simulated headless with drawing off, played by the built-in player:
// the cost of one frame with traffic and pavement running, and one hour of game time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/engine/World.h"
#include "street/SideWalkElementsController.h"
#include "street/VehicleController.h"
#include "support/StreetRun.h"

namespace {

void BM_StreetFrame(benchmark::State& state) {
    benchsupport::StartStreet(1);
    std::vector<double> micros;
    // Room for 1,048,576 samples, well above the 20000 iterations, so no push_back reallocates
    // inside the measured loop.
    micros.reserve(1 << 20);
    std::size_t movers = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchsupport::StepPlaying();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        movers += VehicleController::vehicles.size() + SideWalkElementsController::elements.size();
    }
    // Only the middle element has to be in place: with 20000 samples that is index 10000, the
    // upper of the two middle values.
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["movers_per_frame"] =
        static_cast<double>(movers) / static_cast<double>(micros.size());
    engine::World::Reset();
}
BENCHMARK(BM_StreetFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_StreetOneHourOfGameTime(benchmark::State& state) {
    for (auto _ : state) {
        // The launch and its 600 warm-up frames stay out of the figure.
        state.PauseTiming();
        benchsupport::StartStreet(2);
        state.ResumeTiming();
        // 60 * 60 * 60 is 216000 frames, or 3600 s at 60 frames a second. Restarts of lost games
        // count towards the time.
        for (int frame = 0; frame < 60 * 60 * 60; ++frame) benchsupport::StepPlaying();
    }
    engine::World::Reset();
}
BENCHMARK(BM_StreetOneHourOfGameTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
