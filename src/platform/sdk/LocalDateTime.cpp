/*
 * Turns Unix seconds into local calendar fields; a time that localtime_r cannot convert also gives
 * the zero date-time.
 */
#include "platform/sdk/LocalDateTime.h"

#include <ctime>

namespace sdk {

LocalDateTime LocalDateTime::FromUnixSeconds(std::int64_t seconds) {
    if (seconds == 0) return {};
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace sdk
