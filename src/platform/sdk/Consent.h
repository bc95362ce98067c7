#pragma once

#include <string>

namespace sdk {

enum class ConsentStatus {
    UNKNOWN = 0,
    NON_PERSONALIZED = 1,
    PARTLY_PERSONALIZED = 2,
    PERSONALIZED = 3
};

// What the consent manager hands back; the game forwards it to the SDK unchanged.
struct Consent {
    ConsentStatus status = ConsentStatus::UNKNOWN;

    ConsentStatus getStatus() const { return status; }
    static const char* StatusName(ConsentStatus status);
};

struct ConsentError {
    std::string reason;
    int code = 0;  // 0 UNKNOWN, 1 INTERNAL, 2 NETWORKING, 3 INCONSISTENT

    const std::string& getReason() const { return reason; }
    int getCode() const { return code; }
};

}  // namespace sdk
