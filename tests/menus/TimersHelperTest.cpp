// The reward windows' stamps: their text whatever the machine's language, the 24 h and 48 h
// edges, the countdown, and the stamps that cannot be taken at face value.
#include <chrono>

#include "MenusFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::DeviceClock;
using Timers = TimersHelper::Timers;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class TimersHelperTest : public MenusTest {};

// Checks writing and reading separately against fixed text, so that a matching mistake in both
// directions cannot cancel out.
TEST_F(TimersHelperTest, StampsAreWrittenInOneFormatAndReadBack) {
    const auto t = DeviceClock::At(2020, 3, 13, 10, 10, 10);
    EXPECT_EQ(TimersHelper::FormatStamp(t), "13.03.2020 10:10:10");
    EXPECT_EQ(TimersHelper::FormatStamp(DeviceClock::At(2031, 1, 2, 3, 4, 5)),
              "02.01.2031 03:04:05");
    EXPECT_EQ(TimersHelper::ParseStamp("13.03.2020 10:10:10"), t);
    // A culture whose time separator is '.' wrote the same moment.
    EXPECT_EQ(TimersHelper::ParseStamp("13.03.2020 10.10.10"), t);
    // Each text breaks one rule or more: empty, wrong separators, a day that does not exist, hour
    // 24, missing seconds, month first with AM, and two different time separators in one stamp.
    for (const char* bad : {"", "13/03/2020 10:10:10", "31.02.2020 10:10:10", "13.03.2020 24:00:00",
                            "13.03.2020 10:10", "3/13/2020 10:10:10 AM", "13.03.2020 10:10.10"}) {
        EXPECT_FALSE(TimersHelper::ParseStamp(bad)) << bad;
    }

    // SetTimer takes the moment from the device clock, which the fixture has set to noon.
    TimersHelper::SetTimer(Timers::GameStoreRewardButtonTimer);
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "23.12.2026 12:00:00");
}

// The two limits treat their edge differently. A window is over at exactly 24 h, but at exactly 48
// h the daily run still stands and ends only one second later.
TEST_F(TimersHelperTest, TheWindowsEndAtExactly24HoursAndTheDailyRunAfterMoreThan48) {
    // One row gives the time since the stamp and the two answers expected for it.
    struct Case {
        std::chrono::seconds since;
        bool windowOver;
        bool dailyRunOver;
    };
    const Case cases[] = {
        {0s, false, false}, {24h - 1s, false, false}, {24h, true, false}, {30h, true, false},
        {48h, true, false}, {48h + 1s, true, true},   {49h, true, true},
    };
    for (const Case& c : cases) {
        // Every row starts again from the same moment with fresh stamps; otherwise the advances
        // would add up and the elapsed time would no longer equal the row's value.
        DeviceClock::Set(kStart);
        for (Timers t : {Timers::DailyRewardTimer, Timers::GameStoreRewardButtonTimer,
                         Timers::CustomizationScreenRewardButtonTimer})
            TimersHelper::SetTimer(t);
        DeviceClock::Advance(c.since);
        for (Timers t : {Timers::DailyRewardTimer, Timers::GameStoreRewardButtonTimer,
                         Timers::CustomizationScreenRewardButtonTimer})
            EXPECT_EQ(TimersHelper::CheckTimer(t), c.windowOver) << c.since.count() << " s";
        EXPECT_EQ(TimersHelper::ResetDailyRewardsProgress(), c.dailyRunOver)
            << c.since.count() << " s";
    }
}

TEST_F(TimersHelperTest, TheCountdownShowsTheTimeLeftInTheCharacterScreensWindowOnly) {
    TimersHelper::SetTimer(Timers::CustomizationScreenRewardButtonTimer);
    // 24:00:00 less 1:02:03 leaves 22:57:57. The next advance brings the total to 23:59:59,
    // leaving one second, and the last goes four seconds past the end, where the text stops at
    // zero.
    DeviceClock::Advance(1h + 2min + 3s);
    EXPECT_EQ(TimersHelper::CountdownTimer(Timers::CustomizationScreenRewardButtonTimer),
              "22:57:57");
    // The returned text is also kept in this static member.
    EXPECT_EQ(TimersHelper::countdown, "22:57:57");
    DeviceClock::Advance(22h + 57min + 56s);
    EXPECT_EQ(TimersHelper::CountdownTimer(Timers::CustomizationScreenRewardButtonTimer),
              "00:00:01");
    DeviceClock::Advance(5s);  // over: nothing negative
    EXPECT_EQ(TimersHelper::CountdownTimer(Timers::CustomizationScreenRewardButtonTimer),
              "00:00:00");
    // The other two timers have no countdown and give no value at all, which differs from a
    // countdown that has reached zero.
    EXPECT_EQ(TimersHelper::CountdownTimer(Timers::DailyRewardTimer), std::nullopt);
    EXPECT_EQ(TimersHelper::CountdownTimer(Timers::GameStoreRewardButtonTimer), std::nullopt);
}

// Two different checks read the same bad stamp, yet only one warning may appear. Both count it as
// expired, so a damaged stamp cannot lock the player out of a reward.
TEST_F(TimersHelperTest, AnUnreadableStampIsLongPastWarnsOnceAndStaysStored) {
    Profile::SetDailyRewardsTimer("13-03-2020 10h10");
    EXPECT_TRUE(TimersHelper::CheckTimer(Timers::DailyRewardTimer));
    EXPECT_TRUE(TimersHelper::ResetDailyRewardsProgress());
    EXPECT_EQ(engine::Log::Count("cannot be read"), 1u);
    EXPECT_TRUE(engine::Log::Contains("13-03-2020 10h10", engine::LogLevel::Warning));
    EXPECT_EQ(Profile::DailyRewardsTimer(), "13-03-2020 10h10");  // kept until the next claim
    // The other stamps are untouched.
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "13.03.2020 10:10:10");
}

// A stamp seven days ahead would keep the window shut for eight days. The check rewrites it to the
// current moment, so the window is still closed now but opens after 24 h.
TEST_F(TimersHelperTest, AStampMoreThanADayAheadBecomesNowAndOneLessIsKept) {
    // The device clock was set back by a week after a claim.
    Profile::SetGameStoreRewardButtonTimer(TimersHelper::FormatStamp(kStart + 7 * 24h));
    EXPECT_FALSE(TimersHelper::CheckTimer(Timers::GameStoreRewardButtonTimer));
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "23.12.2026 12:00:00");
    EXPECT_EQ(engine::Log::Count("more than 24 hours ahead"), 1u);
    DeviceClock::Advance(24h);
    EXPECT_TRUE(
        TimersHelper::CheckTimer(Timers::GameStoreRewardButtonTimer));  // one day, not eight

    // Less than a day ahead (a time zone change) stays as it is.
    const std::string soon = TimersHelper::FormatStamp(DeviceClock::Now() + 23h);
    Profile::SetCustomScreenRewardButtonTimer(soon);
    EXPECT_FALSE(TimersHelper::CheckTimer(Timers::CustomizationScreenRewardButtonTimer));
    EXPECT_EQ(Profile::CustomScreenRewardButtonTimer(), soon);
}

}  // namespace
