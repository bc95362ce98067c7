#pragma once

#include <optional>
#include <string>

#include "platform/sdk/LocalDateTime.h"

namespace sdk {

// What the install-referrer service answers.
struct ReferrerDetails {
    bool isSuccess = false;
    std::string error;                           // on failure
    std::optional<std::string> installReferrer;  // the store's referrer query, as delivered
    std::optional<std::string> installVersion;
    bool googlePlayInstant = false;
    LocalDateTime installBeginTimestampSeconds;
    LocalDateTime installBeginTimestampServerSeconds;
    LocalDateTime referrerClickTimestampSeconds;
    LocalDateTime referrerClickTimestampServerSeconds;
};

}  // namespace sdk
