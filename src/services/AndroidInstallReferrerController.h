#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/sdk/AnalyticsParameter.h"
#include "platform/sdk/LocalDateTime.h"
#include "platform/sdk/ReferrerDetails.h"

// Sends the install-attribution report once per creation: the store's referrer details as
// seven text parameters, or the service's error.
class AndroidInstallReferrerController : public engine::Component {
public:
    // Patterns with one placeholder {0}; the authoring data may change them.
    struct Formats {
        std::string InstallReferrerFormat = "Referrer: {0}";
        std::string InstallVersionFormat = "Version: {0}";
        std::string GooglePlayInstantFormat = "GooglePlay Instant: {0}";
        std::string InstallBeginTimestampSecondsFormat = "Install Begin Time: {0}";
        std::string InstallBeginTimestampServerSecondsFormat = "Install Begin Server Time: {0}";
        std::string ReferrerClickTimestampSecondsFormat = "Referrer Click Time: {0}";
        std::string ReferrerClickTimestampServerSecondsFormat = "Referrer Click Server Time: {0}";
        std::string ErrorFormat = "Error: {0}";
    };

    std::string InstallReferrerFormat = Formats{}.InstallReferrerFormat;
    std::string InstallVersionFormat = Formats{}.InstallVersionFormat;
    std::string GooglePlayInstantFormat = Formats{}.GooglePlayInstantFormat;
    std::string InstallBeginTimestampSecondsFormat = Formats{}.InstallBeginTimestampSecondsFormat;
    std::string InstallBeginTimestampServerSecondsFormat =
        Formats{}.InstallBeginTimestampServerSecondsFormat;
    std::string ReferrerClickTimestampSecondsFormat = Formats{}.ReferrerClickTimestampSecondsFormat;
    std::string ReferrerClickTimestampServerSecondsFormat =
        Formats{}.ReferrerClickTimestampServerSecondsFormat;
    std::string ErrorFormat = Formats{}.ErrorFormat;

    // Builds and sends the report from this component's formats.
    void OnGetData(const sdk::ReferrerDetails& details) const;

    // The report for the given formats, event name and parameters; what OnGetData sends.
    static std::pair<std::string, std::vector<sdk::AnalyticsParameter>> Report(
        const Formats& formats, const sdk::ReferrerDetails& details);
    // A pattern applied to one value: every {0} becomes the value; {{ and }} are braces.
    static std::string Apply(const std::string& pattern, const std::string& value);
    // month/day/year hours:minutes:seconds on the 24-hour clock, whatever the device's
    // culture; "Unknown" for the zero date-time.
    static std::string TimeText(const sdk::LocalDateTime& time);

protected:
    void Awake() override;

private:
    static constexpr const char* Unknown = "Unknown";
    Formats CurrentFormats() const;
};
