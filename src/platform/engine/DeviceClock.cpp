/*
 * Answers with a pinned time when one is set and with the system's local time otherwise. Set and
 * Advance both pin the clock, so it stands still between calls until UseSystem empties the
 * optional.
 */
#include "platform/engine/DeviceClock.h"

#include <ctime>
#include <optional>

namespace engine {

namespace {
std::optional<DeviceClock::LocalTime>& SetTime() {
    static std::optional<DeviceClock::LocalTime> time;
    return time;
}

DeviceClock::LocalTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) {
        // No zone information: UTC is the best the device can tell.
        return DeviceClock::LocalTime(std::chrono::seconds(now));
    }
    // The C calendar counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0
    // becomes January 2026.
    return DeviceClock::At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec);
}
}  // namespace

DeviceClock::LocalTime DeviceClock::Now() {
    return SetTime().value_or(SystemNow());
}

void DeviceClock::Set(LocalTime time) {
    SetTime() = time;
}

void DeviceClock::Advance(std::chrono::seconds span) {
    SetTime() = Now() + span;
}

void DeviceClock::UseSystem() {
    SetTime().reset();
}

bool DeviceClock::IsSet() {
    return SetTime().has_value();
}

DeviceClock::LocalTime DeviceClock::At(int year, int month, int day, int hour, int minute,
                                       int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year(year) /
                          std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day))};
    // The time of day is added as plain durations, so hour 25 gives 01:00 on the next day.
    return LocalTime(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace engine
