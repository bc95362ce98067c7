/*
 * Builds install-referrer details from one shared setting and hands them to a callback. Configure
 * replaces the setting and Answer copies it, both under the same mutex. GetReferrerDetails passes
 * the finished details to the shared AnswerThreads, and JoinAll waits on that same object.
 */
#include "platform/sdk/InstallReferrer.h"

#include "platform/sdk/AnswerThreads.h"

namespace sdk {

namespace {
struct State {
    // Guards setting; threads is used without taking it.
    std::mutex mutex;
    std::optional<ReferrerSetting> setting;
    AnswerThreads threads;
};
State& Shared() {
    static State state;
    return state;
}
}  // namespace

void InstallReferrer::Configure(std::optional<ReferrerSetting> setting) {
    std::lock_guard lock(Shared().mutex);
    Shared().setting = std::move(setting);
}

ReferrerDetails InstallReferrer::Answer() {
    std::optional<ReferrerSetting> setting;
    {
        std::lock_guard lock(Shared().mutex);
        setting = Shared().setting;
    }
    ReferrerDetails details;
    if (!setting) {
        // An empty setting leaves isSuccess untouched and gives the reason in error.
        details.error = kNotFromAStore;
        return details;
    }
    details.isSuccess = true;
    details.installReferrer = setting->referrer;
    details.installVersion = setting->version;
    details.googlePlayInstant = setting->instant;
    // A configured time of 0 comes out as the zero date-time, here and in the three below.
    details.installBeginTimestampSeconds =
        LocalDateTime::FromUnixSeconds(setting->installBeginSeconds);
    details.installBeginTimestampServerSeconds =
        LocalDateTime::FromUnixSeconds(setting->installBeginServerSeconds);
    details.referrerClickTimestampSeconds =
        LocalDateTime::FromUnixSeconds(setting->referrerClickSeconds);
    details.referrerClickTimestampServerSeconds =
        LocalDateTime::FromUnixSeconds(setting->referrerClickServerSeconds);
    return details;
}

void InstallReferrer::GetReferrerDetails(Callback callback) {
    // Answer() runs here, on the caller's thread, so a later Configure does not change an answer
    // already on its way.
    Shared().threads.Start([details = Answer(), callback = std::move(callback)] {
        if (callback) callback(details);
    });
}

void InstallReferrer::JoinAll() {
    Shared().threads.JoinAll();
}

}  // namespace sdk
