#pragma once

#include <cstdint>

namespace sdk {

// A date and time on the device's clock. The default is the zero date-time: no value.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool IsZero() const { return year == 0; }
    // Seconds since 1970-01-01 00:00 UTC as the device's local time; 0 means not known and
    // gives the zero date-time.
    static LocalDateTime FromUnixSeconds(std::int64_t seconds);
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace sdk
