/*
 * Answers questions about the slow end of the recorded frame times.
 */
#include "platform/backend/sdl/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace backend {

double FrameTimes::P99Seconds() const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    // Ranks count from 1: 150 frames give ceil(148.5) = 149, which is index 148.
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    // Only the one ranked element has to be in place, which is cheaper than a full sort.
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

int FrameTimes::Over(double seconds) const {
    return static_cast<int>(std::count_if(seconds_.begin(), seconds_.end(),
                                          [seconds](double s) { return s > seconds; }));
}

}  // namespace backend
