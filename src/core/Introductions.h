#pragma once

// What the game has shown a new player once and never shows again: the one-line hint of
// the rule in the first level game, and the pointer to the level page after the tutorial.
// Kept with the profile in the preferences store ("Introductions", one integer of flags),
// so a restart remembers them.
class Introductions {
public:
    static constexpr const char* kPreferencesKey = "Introductions";

    enum class Topic : int { RuleHint = 1, LevelPage = 2 };

    static bool Seen(Topic topic);
    // One stored value; the other topics' flags stay as they were.
    static void MarkSeen(Topic topic);
};
