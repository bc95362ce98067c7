#pragma once

#include <string>
#include <vector>

#include "core/profile/Chapter.h"
#include "core/profile/Character.h"
#include "core/profile/Level.h"
#include "core/profile/MainData.h"

namespace profile {

// The records the facade creates for a new player, and the lengths its lists have then.
// A stored list that is there but shorter (a damaged chapter repaired as empty, a character
// list of an older build) is completed with the same records, so that no index the game
// uses falls outside its list.
class ProfileDefaults {
public:
    static constexpr int kChapters = 5;
    static constexpr int kLevelsPerChapter = 8;
    static constexpr int kTasksPerLevel = 4;
    static constexpr int kCharacters = 7;
    static constexpr int kOutfitsPerCharacter = 5;
    static constexpr int kFartEffects = 8;
    static constexpr int kStealthFartEffects = 6;
    static constexpr int kSpecialItems = 6;

    // Level `index` of the first chapter (numbered from 1, the first one open) or of a later
    // one (numbered from 0, closed, rating 3 until it opens).
    static Level NewLevel(bool firstChapter, int index);
    static Chapter NewChapter(bool firstChapter);
    static Character NewCharacter(int position);

    // Appends the missing default entries to every list of `main` that has entries but fewer
    // than the defaults; empty lists stay empty (the facade creates them when first asked).
    // Answers what was completed ("chapters[1].levels (0 of 8)"), nothing when nothing was.
    static std::vector<std::string> CompleteShortLists(MainData& main);
};

}  // namespace profile
