/*
 * Maps a consent status to its constant's name as static text, which the caller must not free.
 */
#include "platform/sdk/Consent.h"

namespace sdk {

const char* Consent::StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::UNKNOWN:
            return "UNKNOWN";
        case ConsentStatus::NON_PERSONALIZED:
            return "NON_PERSONALIZED";
        case ConsentStatus::PARTLY_PERSONALIZED:
            return "PARTLY_PERSONALIZED";
        case ConsentStatus::PERSONALIZED:
            return "PERSONALIZED";
    }
    // Reached only by a value outside the enumerators.
    return "UNKNOWN";
}

}  // namespace sdk
