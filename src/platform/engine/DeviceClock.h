#pragma once

#include <chrono>

namespace engine {

// The device's local date and time: the one calendar clock of the game (the reward windows
// read it). Times are wall-clock seconds of the device's time zone, so a difference of two
// of them is what the player's clock shows, as stored stamps are written. Tests set the
// clock and move it; nothing waits in real time.
class DeviceClock {
public:
    using LocalTime = std::chrono::local_seconds;

    [[nodiscard]] static LocalTime Now();
    // From here on Now() answers `time` until the clock is moved or given back.
    static void Set(LocalTime time);
    // Moves a set clock on (or back, for a negative span); sets it at the system time first
    // when it was not set.
    static void Advance(std::chrono::seconds span);
    // Back to the system's clock (a fresh launch).
    static void UseSystem();
    [[nodiscard]] static bool IsSet();

    // A calendar time in the device's zone, for tests and stamps.
    [[nodiscard]] static LocalTime At(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
};

}  // namespace engine
