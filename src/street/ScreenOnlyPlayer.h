#pragma once

#include <deque>

// A player who knows nothing but the picture on the screen, for the balance tool and demos:
// the cover badge (dark, lit, or amber with its draining bar in the last second of cover),
// the pressure and silent bars, and whether a car is being announced at the edge. It sees
// every picture a reaction time late and plays as the screen teaches: hold while the badge
// is lit, and on the amber badge let go when its bar says the cover is about to end; the
// silent fart when the pressure is high and nothing covers a loud one.
class ScreenOnlyPlayer {
public:
    // One picture, as the eyes take it in.
    struct Sight {
        enum class Badge { NoCover, Covered, Ending };
        Badge badge = Badge::NoCover;
        float drain = 0;    // the amber badge's bar, 0 to 1 (its share of the last second left)
        float bar = 0;      // pressure bar, 0 to 1
        float stealth = 0;  // silent bar, 0 to 1
    };
    struct Hands {
        bool fart = false;
        bool stealth = false;
    };

    static constexpr float kReactionSeconds = 0.25f;
    // The amber badge's bar stands for this much cover when full (the game's warning time).
    static constexpr float kDrainSeconds = 1.0f;
    // Lets go when the cover it reads would end within this much after the hand moves.
    static constexpr float kLetGoMargin = 0.15f;
    // The silent fart: from this full a bar, until it is down to the second figure.
    static constexpr float kStealthFrom = 0.75f, kStealthUntil = 0.3f;

    // One frame of `seconds`: the picture shown now, what the hands do now.
    Hands Next(const Sight& now, float seconds);

private:
    struct Seen {
        float at;
        Sight sight;
    };
    static bool CoverLastsForAHold(const Sight& seen);

    std::deque<Seen> eyes_;
    float now_ = 0;
    Hands hands_;
};
