/*
 * Decides whether 24-hour windows are over, from one text stamp per timer in the profile. A query
 * goes through ReadStamp, which takes the time into timeNow, parses the stamp into lastStamp and
 * may rewrite the stored text, so even a query can change the profile. The caller then compares
 * against that same timeNow. The static fields are shared by the timers and hold the result of the
 * latest call.
 */
#include "menus/TimersHelper.h"

#include <chrono>
#include <set>

#include <fmt/format.h>

#include "core/Profile.h"
#include "platform/engine/Log.h"

namespace {

using namespace std::chrono;

constexpr auto kDay = hours(24);

// Stamps already reported as unreadable in this run: a countdown asks every second.
std::set<std::string>& Warned() {
    return GameLaunch::state.timersHelper.warned;
}

const char* TimerName(TimersHelper::Timers timer) {
    switch (timer) {
        case TimersHelper::Timers::DailyRewardTimer:
            return "DailyRewardTimer";
        case TimersHelper::Timers::GameStoreRewardButtonTimer:
            return "GameStoreRewardButtonTimer";
        case TimersHelper::Timers::CustomizationScreenRewardButtonTimer:
            return "CustomizationScreenRewardButtonTimer";
    }
    return "unknown timer";
}

// Digits at [at, at + count) of `text` as a number; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // Signs and spaces fail here too: " 7" gives -1, while "07" gives 0 * 10 + 7 = 7. The
        // caller must make sure that the range lies inside the text.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string TimersHelper::FormatStamp(LocalTime time) {
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<TimersHelper::LocalTime> TimersHelper::ParseStamp(std::string_view text) {
    // "dd.MM.yyyy HH:mm:ss". Stamps written under a culture whose time separator is '.'
    // read as well: they say the same time.
    if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ') return {};
    // Both separators must match, so "10.20.30" reads and "10:20.30" does not. The length test
    // above keeps this and the fixed offsets below inside the text.
    const char separator = text[13];
    if ((separator != ':' && separator != '.') || text[16] != separator) return {};
    const int dd = Digits(text, 0, 2), mm = Digits(text, 3, 2), yyyy = Digits(text, 6, 4);
    const int h = Digits(text, 11, 2), m = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (dd < 0 || mm < 0 || yyyy < 0 || h < 0 || m < 0 || s < 0) return {};
    const year_month_day date{year(yyyy), month(static_cast<unsigned>(mm)),
                              day(static_cast<unsigned>(dd))};
    // Without these tests chrono would carry the excess over: 31.02.2023 would become 3 March, and
    // hour 25 would become 01:00 of the next day.
    if (!date.ok() || h > 23 || m > 59 || s > 59) return {};
    return LocalTime(local_days(date)) + hours(h) + minutes(m) + seconds(s);
}

std::string TimersHelper::StoredStamp(Timers timer) {
    switch (timer) {
        case Timers::DailyRewardTimer:
            return Profile::DailyRewardsTimer();
        case Timers::GameStoreRewardButtonTimer:
            return Profile::GameStoreRewardButtonTimer();
        case Timers::CustomizationScreenRewardButtonTimer:
            return Profile::CustomScreenRewardButtonTimer();
    }
    return {};
}

void TimersHelper::StoreStamp(Timers timer, std::string stamp) {
    switch (timer) {
        case Timers::DailyRewardTimer:
            Profile::SetDailyRewardsTimer(std::move(stamp));
            return;
        case Timers::GameStoreRewardButtonTimer:
            Profile::SetGameStoreRewardButtonTimer(std::move(stamp));
            return;
        case Timers::CustomizationScreenRewardButtonTimer:
            Profile::SetCustomScreenRewardButtonTimer(std::move(stamp));
            return;
    }
}

TimersHelper::LocalTime TimersHelper::ReadStamp(Timers timer) {
    timeNow = engine::DeviceClock::Now();
    const std::string text = StoredStamp(timer);
    const auto stamp = ParseStamp(text);
    if (!stamp) {
        // Keyed by the text alone, so two timers holding the same unreadable text share one
        // warning.
        if (Warned().insert(text).second) {
            engine::Log::Warning(std::string("TimersHelper: the stamp \"") + text + "\" of " +
                                 TimerName(timer) +
                                 " cannot be read; its window counts as long over");
        }
        // Long past: a day before the epoch is further back than any real stamp.
        lastStamp = LocalTime(local_days(year(1970) / January / 1)) - kDay * 365;
        // With this value CheckTimer and ResetDailyRewardsProgress both answer true, and a
        // countdown shows 00:00:00.
        return lastStamp;
    }
    lastStamp = *stamp;
    if (*stamp > timeNow + kDay) {
        engine::Log::Warning(std::string("TimersHelper: the stamp \"") + text + "\" of " +
                             TimerName(timer) + " lies more than 24 hours ahead; it becomes now");
        // Storing the correction as well lets the next read find an ordinary stamp, so the warning
        // does not repeat and the window runs 24 hours from this moment.
        lastStamp = timeNow;
        StoreStamp(timer, FormatStamp(timeNow));
    }
    return lastStamp;
}

bool TimersHelper::CompareDateTimes(LocalTime now, LocalTime time) {
    return now - kDay >= time;
}

std::string TimersHelper::CalculateCountdown(LocalTime now, LocalTime time) {
    // A stamp of 10:00:00 yesterday read at 08:30:15 today leaves 1 h 29 min 45 s, shown as
    // 01:29:45. Once the window is over the difference turns negative, hence the clamp.
    auto left = time + kDay - now;
    if (left < seconds(0)) left = seconds(0);
    const auto hoursLeft = duration_cast<hours>(left);
    const auto minutesLeft = duration_cast<minutes>(left - hoursLeft);
    const auto secondsLeft = left - hoursLeft - minutesLeft;
    return fmt::format("{:02}:{:02}:{:02}", hoursLeft.count() % 24, minutesLeft.count(),
                       secondsLeft.count());
}

bool TimersHelper::CheckTimer(Timers timer) {
    // Kept as a statement of its own because ReadStamp sets timeNow; nested in the call below, it
    // might run after timeNow had been read, since argument order is unspecified.
    const LocalTime stamp = ReadStamp(timer);
    return CompareDateTimes(timeNow, stamp);
}

void TimersHelper::SetTimer(Timers timer) {
    StoreStamp(timer, StampNow());
}

std::string TimersHelper::StampNow() {
    timeNow = engine::DeviceClock::Now();
    return FormatStamp(timeNow);
}

bool TimersHelper::ResetDailyRewardsProgress() {
    const LocalTime stamp = ReadStamp(Timers::DailyRewardTimer);
    // Together with CheckTimer this leaves a day to claim: a stamp of Monday 10:00:00 opens on
    // Tuesday at 10:00:00, and this turns true on Wednesday at 10:00:01.
    return stamp + 2 * kDay < timeNow;
}

std::optional<std::string> TimersHelper::CountdownTimer(Timers timer) {
    // Leaves before ReadStamp, so asking about another timer changes none of the shared fields.
    if (timer != Timers::CustomizationScreenRewardButtonTimer) return std::nullopt;
    const LocalTime stamp = ReadStamp(timer);
    countdown = CalculateCountdown(timeNow, stamp);
    return countdown;
}
