#pragma once

#include <optional>
#include <string>

#include "core/data/GameEnums.h"

namespace scenes {

// Chooses the game the street scene plays, as the menus do before they load it: the game
// type, chapter and level, with the catalogues handed to the progression facade when
// start-up has not done so yet.
class StreetSelection {
public:
    // The catalogues from the loaded content, unless they are there already.
    static void HandOverCatalogues();
    // Selects a level game (chapter and level from 0) or a record game; an index outside
    // the content gives an error text and selects nothing.
    static std::string Select(::GameType type, int chapter, int level);
};

}  // namespace scenes
