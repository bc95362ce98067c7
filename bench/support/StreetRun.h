#pragma once

#include <cstdint>

namespace benchsupport {

// A fresh launch on an in-memory profile, then a record game of one location (it never
// ends by itself) played by the built-in player, past its loading and first traffic.
void StartStreet(std::uint32_t seed, int chapter = 0);
// One frame of play; a lost game is restarted as the restart button would.
void StepPlaying();

}  // namespace benchsupport
