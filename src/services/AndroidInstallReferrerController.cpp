/*
 * Turns the store's referrer answer into a single analytics event. Report picks the error event or
 * the install event and fills each parameter by running its pattern through Apply, with dates
 * first made into text by TimeText. These three are static and get all they need as arguments, so
 * they serve two callers: OnGetData, which reads the component's patterns when it is called, and
 * the callback set up in Awake, which uses the copy taken there.
 */
#include "services/AndroidInstallReferrerController.h"

#include <fmt/format.h>

#include "platform/sdk/InstallReferrer.h"
#include "services/AnalyticsController.h"

// Scans left to right and does not rescan what it inserts, so a value that itself contains {0} or
// {{ goes in unchanged. With the value x, {{{0}}} gives {x}: the first two braces become one, {0}
// becomes x, the last two become one. A brace without a partner is copied, and so is a cut-off {0
// at the end.
std::string AndroidInstallReferrerController::Apply(const std::string& pattern,
                                                    const std::string& value) {
    std::string out;
    out.reserve(pattern.size() + value.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += value;
            // Two here and one from the loop step past the three characters of the placeholder.
            i += 2;
        } else if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
                   pattern[i + 1] == pattern[i]) {
            out += pattern[i];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string AndroidInstallReferrerController::TimeText(const sdk::LocalDateTime& t) {
    if (t.IsZero()) return Unknown;
    // The month comes first and the fields are zero-padded: 5 March 2024 at 9:07:02 gives
    // 03/05/2024 09:07:02.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour,
                       t.minute, t.second);
}

std::pair<std::string, std::vector<sdk::AnalyticsParameter>>
AndroidInstallReferrerController::Report(const Formats& f, const sdk::ReferrerDetails& d) {
    using AC = AnalyticsController;
    // A failed answer yields one parameter, the error text; the details are not read.
    if (!d.isSuccess)
        return {AC::INSTALL_REFERRER_ERROR_EVENT,
                {{AC::INSTALL_REFERRER_ERROR_PARAM, Apply(f.ErrorFormat, d.error)}}};
    // A missing and an empty version both become Unknown. A missing referrer below becomes empty
    // text instead, so its default pattern gives just "Referrer: ".
    const std::string version =
        d.installVersion && !d.installVersion->empty() ? *d.installVersion : Unknown;
    return {
        AC::ANDROID_INSTALL_REFERRER_EVENT,
        {
            {AC::INSTALL_REFERRER_PARAM,
             Apply(f.InstallReferrerFormat, d.installReferrer.value_or(""))},
            {AC::INSTALL_VERSION_PARAM, Apply(f.InstallVersionFormat, version)},
            {AC::INSTALL_PLAY_INSTANT_PARAM,
             Apply(f.GooglePlayInstantFormat, d.googlePlayInstant ? "True" : "False")},
            {AC::INSTALL_BEGIN_TIMESTAMP_SECONDS_PARAM,
             Apply(f.InstallBeginTimestampSecondsFormat, TimeText(d.installBeginTimestampSeconds))},
            {AC::INSTALL_BEGIN_TIMESTAMP_SERVER_SECONDS_PARAM,
             Apply(f.InstallBeginTimestampServerSecondsFormat,
                   TimeText(d.installBeginTimestampServerSeconds))},
            {AC::REFERRER_CLICK_TIMESTAMP_SECONDS_PARAM,
             Apply(f.ReferrerClickTimestampSecondsFormat,
                   TimeText(d.referrerClickTimestampSeconds))},
            {AC::REFERRER_CLICK_TIMESTAMP_SERVER_SECONDS_PARAM,
             Apply(f.ReferrerClickTimestampServerSecondsFormat,
                   TimeText(d.referrerClickTimestampServerSeconds))},
        }};
}

AndroidInstallReferrerController::Formats AndroidInstallReferrerController::CurrentFormats() const {
    // Filled by position, so the order must follow the fields of Formats. They are all strings: a
    // swapped pair would still compile and put the wrong pattern on a parameter.
    return {InstallReferrerFormat,
            InstallVersionFormat,
            GooglePlayInstantFormat,
            InstallBeginTimestampSecondsFormat,
            InstallBeginTimestampServerSecondsFormat,
            ReferrerClickTimestampSecondsFormat,
            ReferrerClickTimestampServerSecondsFormat,
            ErrorFormat};
}

void AndroidInstallReferrerController::OnGetData(const sdk::ReferrerDetails& details) const {
    const auto [event, parameters] = Report(CurrentFormats(), details);
    AnalyticsController::SendEventWithParams(event, parameters);
}

void AndroidInstallReferrerController::Awake() {
    // The answer may come on another thread, after this component is gone: it carries a
    // copy of the formats and touches nothing but the analytics SDK.
    sdk::InstallReferrer::GetReferrerDetails(
        [formats = CurrentFormats()](const sdk::ReferrerDetails& details) {
            const auto [event, parameters] = Report(formats, details);
            AnalyticsController::SendEventWithParams(event, parameters);
        });
}
