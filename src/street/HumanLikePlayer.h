#pragma once

#include <cstdint>
#include <deque>
#include <random>

// How a person plays the two buttons, for the balance tool: the eyes see the street a
// reaction time late; a hold starts a little after a car is seen and ends a little before
// it is seen to leave; now and then a finger taps the fart button without looking; the
// stealth fart comes only when the bar is nearly full; attention fades the longer a game
// lasts. It plays from what is visible, never from the game's own numbers.
class HumanLikePlayer {
public:
    // What the player can see in one frame.
    struct Sight {
        float coverLeft = 0;  // seconds until the last car on the road is seen to leave; 0: none
        float bar = 0;        // fart bar, 0 to 1
        float stealth = 0;    // stealth bar, 0 to 1
    };
    // Which buttons the player holds after this frame.
    struct Hands {
        bool fart = false;
        bool stealth = false;
    };

    static constexpr float kReactionSeconds = 0.25f;
    // A hold starts this long after the car is seen (uniform, per hold)...
    static constexpr float kLateStartMin = 0.1f, kLateStartMax = 0.6f;
    // ...and ends when the car is seen to have this long left (uniform, per hold).
    static constexpr float kEarlyEndMin = 0.3f, kEarlyEndMax = 1.0f;
    // Taps without looking, per second at the start of a game, and how long one lasts. Nobody
    // watches two lanes for long without a slip: attention fades as a game goes on, the taps
    // coming twice as often after every so many seconds of play, up to a tap every few seconds
    // of a player who has stopped looking.
    static constexpr float kBlindTapsPerSecond = 1.0f / 5000.0f;
    static constexpr float kBlindTapsDoubleEverySeconds = 22.0f;
    static constexpr float kMostBlindTapsPerSecond = 1.0f / 4.0f;
    static constexpr float kBlindTapSeconds = 0.3f;
    // The stealth fart starts when the bar is this full (uniform, per use) and no car is seen.
    static constexpr float kLateStealthMin = 0.8f, kLateStealthMax = 0.92f;
    static constexpr float kStealthEndsAt = 0.3f;

    explicit HumanLikePlayer(std::uint32_t seed);

    // One frame of `seconds` game time: what the player sees now, what the hands do now.
    Hands Next(const Sight& now, float seconds);

private:
    struct Seen {
        float at;
        Sight sight;
    };
    float Uniform(float min, float max);
    float BlindTapsPerSecondNow() const;
    void DrawNextHold();

    std::mt19937 random_;
    std::deque<Seen> eyes_;
    float now_ = 0;
    float coverSeenFor_ = 0;
    float lateStart_ = 0;
    float earlyEnd_ = 0;
    float lateStealth_ = 0;
    float blindTapLeft_ = 0;
    Hands hands_;
};
