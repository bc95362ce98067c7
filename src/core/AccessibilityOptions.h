#pragma once

// Two choices for players who find holding a button or a lot of movement hard. Each is kept
// in the preferences store under its own integer key (1 on, 0 off; absent means off), next to
// the profile, so a player's choice survives a restart and an old profile reads as "off".
class AccessibilityOptions {
public:
    static constexpr const char* kTapToToggleKey = "TapToToggle";
    static constexpr const char* kReducedMotionKey = "ReducedMotion";

    // The fart and stealth-fart buttons: a tap starts farting and the next tap stops it,
    // instead of farting while the button is held.
    static bool TapToToggle();
    static void SetTapToToggle(bool value);

    // Large movements are left out: panels appear in place, the sky and the scenery stay
    // still, the buttons' rings stop turning and fart clouds stay small.
    static bool ReducedMotion();
    static void SetReducedMotion(bool value);
};
