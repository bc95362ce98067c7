/*
 * Prepares GameManager for a street game without going through the menus. Select first makes sure
 * the catalogues are there, then checks chapter and level against them, and only then stores the
 * selection and clears the tutorial flags. The result is an empty string on success and otherwise
 * a text that says which index was wrong.
 */
#include "scenes/StreetSelection.h"

#include "core/GameManager.h"
#include "core/content/Content.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/SideWalkElementsController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"

namespace scenes {

void StreetSelection::HandOverCatalogues() {
    if (!Content::IsLoaded()) return;
    const GameContent& content = Content::Get();
    // Each catalogue is copied only while GameManager's own is empty, so lists that start-up has
    // already handed over are not replaced.
    if (GameManager::chapters.empty()) GameManager::chapters = content.chapters;
    if (GameManager::characters.empty()) GameManager::characters = content.characters;
    if (GameManager::opponentsWithReaction.empty()) {
        GameManager::opponentsWithReaction = content.opponentsWithReaction;
    }
    if (GameManager::fartEffects.empty()) GameManager::fartEffects = content.fartEffects;
    if (GameManager::stealthFartEffects.empty()) {
        GameManager::stealthFartEffects = content.stealthFartEffects;
    }
    if (GameManager::specialItems.empty()) GameManager::specialItems = content.specialItems;
    // The level selection makes the chapter records before any game books into them.
    GameManager::GetChapters();
}

std::string StreetSelection::Select(::GameType type, int chapter, int level) {
    HandOverCatalogues();
    const auto& chapters = GameManager::chapters;
    // The test for a negative index comes before the cast, which would turn -1 into a huge number.
    // Chapter and level are checked for a record game too.
    if (chapter < 0 || static_cast<std::size_t>(chapter) >= chapters.size() || !chapters[chapter]) {
        // With five chapters, index 5 gives "(0 to 4)". The size is made an int before 1 is taken
        // off, so an empty list reads "(0 to -1)" and does not wrap around.
        return "chapter " + std::to_string(chapter) + " does not exist (0 to " +
               std::to_string(static_cast<int>(chapters.size()) - 1) + ")";
    }
    const auto& data = chapters[static_cast<std::size_t>(chapter)];
    if (level < 0 || static_cast<std::size_t>(level) >= data->levels.size()) {
        return "level " + std::to_string(level) + " does not exist in chapter " +
               std::to_string(chapter) + " (0 to " +
               std::to_string(static_cast<int>(data->levels.size()) - 1) + ")";
    }
    // Nothing of the selection is stored before this point, so a rejected index leaves the
    // previous game selected.
    GameManager::SetGameType(type);
    GameManager::SetSelectedChapter(chapter);
    GameManager::SetSelectedLevel(level);
    GameManager::SetChapter(data);
    // As the menus' play actions do: a level or record game is no tutorial.
    FartController::isTutor = false;
    GameController::isTutor = false;
    VehicleController::isTutor = false;
    SideWalkElementsController::isTutor = false;
    SubsidiaryCharactersController::isTutor = false;
    return {};
}

}  // namespace scenes
