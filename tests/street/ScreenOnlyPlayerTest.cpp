// The screen-only player sees the badge and the bars a reaction time late and still never
// holds the fart button when the screen has not promised cover for long enough.
#include "street/ScreenOnlyPlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
using Badge = ScreenOnlyPlayer::Sight::Badge;

// A stretch of cover from `from` to `to` seconds, shown as the game shows it: lit, then amber
// with a draining bar over its last second.
struct Cover {
    float from, to;
};
struct Street {
    std::vector<Cover> covers;
    float bar = 0.5f, stealth = 0;

    ScreenOnlyPlayer::Sight At(float t) const {
        ScreenOnlyPlayer::Sight s;
        s.bar = bar;
        s.stealth = stealth;
        for (const Cover& c : covers) {
            if (t < c.from || t >= c.to) continue;
            const float left = c.to - t;
            s.badge = left > ScreenOnlyPlayer::kDrainSeconds ? Badge::Covered : Badge::Ending;
            s.drain = s.badge == Badge::Ending ? left / ScreenOnlyPlayer::kDrainSeconds : 0;
        }
        return s;
    }
    bool Covered(float t) const { return At(t).badge != Badge::NoCover; }
};

struct Played {
    float firstPress = -1, lastRelease = -1, heldSeconds = 0;
    float closestToAnEnd = 1e9f;  // least cover left while the button was held
    bool uncoveredHold = false, stealth = false;
};

Played Play(const Street& street, float seconds) {
    ScreenOnlyPlayer player;
    Played p;
    bool held = false;
    for (float t = 0; t < seconds; t += kFrame) {
        const auto hands = player.Next(street.At(t), kFrame);
        // The press reaches the game on the next frame, as a finger's does.
        const float reaches = t + kFrame;
        if (hands.fart) {
            if (!held && p.firstPress < 0) p.firstPress = reaches;
            p.heldSeconds += kFrame;
            if (!street.Covered(reaches)) p.uncoveredHold = true;
            for (const Cover& c : street.covers) {
                if (reaches >= c.from && reaches < c.to && c.to - reaches < p.closestToAnEnd)
                    p.closestToAnEnd = c.to - reaches;
            }
        }
        if (!hands.fart && held) p.lastRelease = reaches;
        p.stealth = p.stealth || hands.stealth;
        held = hands.fart;
    }
    return p;
}

}  // namespace

TEST(ScreenOnlyPlayer, HoldsInsideTheCoverTheScreenShowsAndLetsGoBeforeItEnds) {
    struct Case {
        const char* name;
        Street street;
    };
    const Case cases[] = {
        {"one car", {{{1, 3.5f}}}},
        {"a short cover: nearly all of it amber", {{{1, 2.1f}}}},
        {"two cars one after the other", {{{1, 3.3f}, {4, 6.5f}}}},
        {"cover that ends as the next begins", {{{1, 3}, {3, 5.5f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p = Play(c.street, 8);
        EXPECT_FALSE(p.uncoveredHold);
        ASSERT_GE(p.firstPress, 0);
        EXPECT_GE(p.firstPress, c.street.covers.front().from + ScreenOnlyPlayer::kReactionSeconds);
        // The eyes take one picture a frame and the hand moves a frame later.
        EXPECT_GE(p.closestToAnEnd, ScreenOnlyPlayer::kLetGoMargin - 2 * kFrame);
        EXPECT_GT(p.heldSeconds, 0.3f) << "it uses the cover it sees";
    }
}

TEST(ScreenOnlyPlayer, ALongCoverIsHeldFromAReactionAfterItsStartToJustBeforeItsEnd) {
    const Street street{{{1, 4}}};
    const Played p = Play(street, 6);
    EXPECT_NEAR(p.firstPress, 1 + ScreenOnlyPlayer::kReactionSeconds, 4 * kFrame);
    EXPECT_NEAR(p.lastRelease, 4 - ScreenOnlyPlayer::kLetGoMargin, 4 * kFrame);
}

TEST(ScreenOnlyPlayer, TheSilentFartComesWhenThePressureIsHighAndNothingCovers) {
    struct Case {
        const char* name;
        float bar, stealth;
        bool covered;
        bool expected;
    };
    const Case cases[] = {
        {"high pressure, silent bar charged, empty road", 0.9f, 0.5f, false, true},
        {"high pressure but the silent bar is empty", 0.9f, 0, false, false},
        {"low pressure", 0.4f, 0.5f, false, false},
        {"high pressure under cover: a loud one is free", 0.9f, 0.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Street street;
        if (c.covered) street.covers = {{0, 100}};
        street.bar = c.bar;
        street.stealth = c.stealth;
        EXPECT_EQ(Play(street, 2).stealth, c.expected);
    }
}
