// The human-like player of the balance tool: it acts a reaction time late, holds inside the
// cover it sees, waits with the stealth fart, and taps blind only now and then.
#include "street/HumanLikePlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;

struct Street {
    // Cover seen from `from` to `to` seconds (the car leaves at `to`), bar and stealth fixed.
    float from = 1, to = 5;
    float bar = 0.5f, stealth = 0;

    HumanLikePlayer::Sight At(float t) const {
        HumanLikePlayer::Sight s;
        s.coverLeft = t >= from && t < to ? to - t : 0;
        s.bar = bar;
        s.stealth = stealth;
        return s;
    }
};

struct Played {
    float firstPress = -1, lastRelease = -1;
    bool pressedWithoutCover = false;
    bool stealth = false;
};

Played Play(const Street& street, std::uint32_t seed, float seconds) {
    HumanLikePlayer player(seed);
    Played p;
    bool held = false;
    for (float t = 0; t < seconds; t += kFrame) {
        const auto hands = player.Next(street.At(t), kFrame);
        if (hands.fart && !held && p.firstPress < 0) p.firstPress = t;
        if (!hands.fart && held) p.lastRelease = t;
        if (hands.fart && street.At(t).coverLeft <= 0) p.pressedWithoutCover = true;
        p.stealth = p.stealth || hands.stealth;
        held = hands.fart;
    }
    return p;
}

TEST(HumanLikePlayer, HoldsStartLateAndEndEarlyInsideTheSeenCover) {
    const Street street;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const Played p = Play(street, seed, 8);
        ASSERT_GE(p.firstPress, 0) << seed;
        EXPECT_GE(p.firstPress, street.from + HumanLikePlayer::kReactionSeconds +
                                    HumanLikePlayer::kLateStartMin - kFrame)
            << seed;
        EXPECT_LE(p.firstPress, street.from + HumanLikePlayer::kReactionSeconds +
                                    HumanLikePlayer::kLateStartMax + kFrame)
            << seed;
        EXPECT_LT(p.lastRelease, street.to) << seed;
        EXPECT_FALSE(p.pressedWithoutCover) << seed;
    }
}

TEST(HumanLikePlayer, TapsWithoutCoverOnlyNowAndThen) {
    const Street empty{1000, 1000};
    int tapped = 0;
    const int players = 40;
    for (std::uint32_t seed = 1; seed <= players; ++seed) {
        if (Play(empty, seed, 60).pressedWithoutCover) ++tapped;
    }
    // One tap in about 900 s at first, growing: a minute blind taps for roughly one player
    // in ten.
    EXPECT_GT(tapped, 0);
    EXPECT_LT(tapped, players / 2);
}

TEST(HumanLikePlayer, TapsBlindMoreOftenTheLongerTheGameLasts) {
    // Blind taps on an empty street, counted in the first five minutes of each game and in
    // five minutes after the tenth.
    const HumanLikePlayer::Sight empty;
    int early = 0, late = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        HumanLikePlayer player(seed);
        bool held = false;
        for (int frame = 0; frame < 15 * 60 * 60; ++frame) {
            const bool fart = player.Next(empty, kFrame).fart;
            const float t = static_cast<float>(frame) * kFrame;
            if (fart && !held && t < 300) ++early;
            if (fart && !held && t >= 600) ++late;
            held = fart;
        }
    }
    // Early on a few taps among all players; late every player taps often, but no more often
    // than the most a player who has stopped looking does.
    EXPECT_GT(early, 0);
    EXPECT_GT(late, 2 * early);
    const float mostLate = 20 * 300 * HumanLikePlayer::kMostBlindTapsPerSecond;
    EXPECT_GT(late, mostLate / 2);
    EXPECT_LE(late, mostLate * 1.2f);
}

TEST(HumanLikePlayer, KeepsTheStealthFartForANearlyFullBar) {
    Street street{1000, 1000, 0.7f, 1.0f};
    EXPECT_FALSE(Play(street, 3, 5).stealth);
    street.bar = 0.95f;
    EXPECT_TRUE(Play(street, 3, 5).stealth);
    street.stealth = 0;  // nothing to spend
    EXPECT_FALSE(Play(street, 3, 5).stealth);
}

}  // namespace
