/*
 * Collects iteration times in microseconds and, on destruction, sorts them to fill the percentile
 * counters.
 */
#include "support/LatencyRecorder.h"

#include <algorithm>

namespace benchsupport {

LatencyRecorder::LatencyRecorder(benchmark::State& state) : state_(state) {
    micros_.reserve(static_cast<std::size_t>(state.max_iterations));
}

void LatencyRecorder::Stop() {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
    // The benchmark library expects seconds here, while micros_ holds microseconds.
    state_.SetIterationTime(took.count());
    micros_.push_back(took.count() * 1e6);
}

LatencyRecorder::~LatencyRecorder() {
    if (micros_.empty()) return;
    std::sort(micros_.begin(), micros_.end());
    state_.counters["p50_us"] = micros_[micros_.size() / 2];
    // For 5000 samples this reads index 4950; the index stays below size().
    state_.counters["p99_us"] = micros_[micros_.size() * 99 / 100];
    state_.counters["max_us"] = micros_.back();
}

}  // namespace benchsupport
