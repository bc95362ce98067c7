#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameLaunch.h"
#include "platform/engine/DeviceClock.h"

// The 24-hour reward windows of the store, the character screen and the daily rewards.
// Each window's start is a stamp in the profile, written "dd.MM.yyyy HH:mm:ss" with ':'
// whatever the machine's language, and read back the same way.
//
// Two stamps are not taken at face value: one that cannot be read counts as long past
// (the window is open; one warning line, the stored text stays until the next claim), and
// one more than 24 hours in the future, left by a clock that was set back, is replaced by
// now, so that no reward is locked for days.
class TimersHelper {
public:
    enum class Timers : std::int32_t {
        DailyRewardTimer = 0,
        GameStoreRewardButtonTimer = 1,
        CustomizationScreenRewardButtonTimer = 2,
    };

    using LocalTime = engine::DeviceClock::LocalTime;

    static constexpr std::string_view formatDateTime = "dd.MM.yyyy HH:mm:ss";
    static constexpr std::string_view timeSpanFormat = "hh\\:mm\\:ss";

    // the moment of the last query, the stamp it read, and the last countdown text
    static inline LocalTime& timeNow = GameLaunch::state.timersHelper.timeNow;
    static inline LocalTime& lastStamp = GameLaunch::state.timersHelper.lastStamp;
    static inline std::string& countdown = GameLaunch::state.timersHelper.countdown;

    // At least 24 hours since the timer's stamp (exactly 24 counts).
    static bool CheckTimer(Timers timer);
    // The timer's stamp becomes now.
    static void SetTimer(Timers timer);
    // Now, as a stamp: for a named action of the progress that starts a window.
    static std::string StampNow();
    // More than 48 hours since the daily reward's stamp (exactly 48 does not count).
    static bool ResetDailyRewardsProgress();
    // The character screen's window: the time left until 24 hours after its stamp as
    // "hh:mm:ss" (no days; 00:00:00 once over). Any other timer has no countdown.
    static std::optional<std::string> CountdownTimer(Timers timer);

    // The stamp text of a time, and the time of a stamp text (none when unreadable).
    static std::string FormatStamp(LocalTime time);
    static std::optional<LocalTime> ParseStamp(std::string_view text);

private:
    static LocalTime ReadStamp(Timers timer);
    static std::string StoredStamp(Timers timer);
    static void StoreStamp(Timers timer, std::string stamp);
    static bool CompareDateTimes(LocalTime now, LocalTime time);
    static std::string CalculateCountdown(LocalTime now, LocalTime time);
};
