#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace benchsupport {

// Times each iteration on its own so that a run can report its median, its 99th percentile and
// its worst single iteration (the frame budget cares about the worst, not the mean).
class LatencyRecorder {
public:
    explicit LatencyRecorder(benchmark::State& state);
    ~LatencyRecorder();  // writes p50_us, p99_us and max_us into the state's counters

    void Start() { start_ = std::chrono::steady_clock::now(); }
    void Stop();

private:
    benchmark::State& state_;
    std::vector<double> micros_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace benchsupport
