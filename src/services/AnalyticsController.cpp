/*
 * Passes each event to the SDK's current sink unchanged; an event without parameters goes out with
 * an empty list.
 */
#include "services/AnalyticsController.h"

#include "platform/sdk/Analytics.h"

void AnalyticsController::SendEvent(const std::string& eventName) {
    sdk::Analytics::Sink().LogEvent(eventName, {});
}

void AnalyticsController::SendEventWithParams(const std::string& eventName,
                                              const std::vector<Parameter>& parameters) {
    sdk::Analytics::Sink().LogEvent(eventName, parameters);
}
