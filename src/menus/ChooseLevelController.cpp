/*
 * Draws the level-selection screen from the records in GameManager and turns presses into a stored
 * selection, an opened panel or a scene change. Start restores the saved page, brings the recorded
 * chapters in line with this screen's catalogue and then makes sure a current chapter is set. Page
 * numbers and card names count from 1, while the indices given to GameManager count from 0, so the
 * conversions sit where the two meet. The selection lives in GameManager rather than here, which
 * is how the panels and the next scene get it.
 */
#include "menus/ChooseLevelController.h"

#include <charconv>

#include "core/GameManager.h"
#include "core/Introductions.h"
#include "core/PlumvaleScenes.h"
#include "menus/CompleteLevelPanelController.h"
#include "menus/NewLevelPanelController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

namespace {
using LoadingScreen::PlumvaleScenes;
// Gives null for a null parent or an index past the end, so lookups can be nested and the caller
// tests only the final result.
engine::GameObject* Child(engine::GameObject* object, std::size_t index) {
    return object && index < object->childCount() ? object->GetChild(index) : nullptr;
}

// "2" of "2-5"; nullopt for a text that is no number.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing has to use up the whole text, so "5a" is refused although it starts with a number.
    // Empty text and a value too large for int are refused as well.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void ChooseLevelController::Start() {
    // Found: the main menu stops pointing here.
    Introductions::MarkSeen(Introductions::Topic::LevelPage);
    SetCoinsField();
    EnableGameStore(false);
    EnableSavedChapter();
    if (newLevelPanel) newLevelPanel->Hide();
    HandOverChapters();
    // Runs after the hand-over, which may already have chosen a newly opened chapter. The first
    // chapter is only the fallback when none is set.
    if (!GameManager::Chapter() && !chapters.empty()) GameManager::SetChapter(chapters[0]);
    SetHeroCard();
    SoundManagerController::MenuBackgroundMusic();
}

// Matches the profile's chapter records to the catalogue by count. With no records or equal counts
// only the catalogue is handed over; 4 records against 5 catalogue chapters ask for 1 more record.
void ChooseLevelController::HandOverChapters() {
    const int recorded = static_cast<int>(Profile::Chapters().size());
    const int catalogue = static_cast<int>(chapters.size());
    if (recorded == 0 || recorded == catalogue) {
        GameManager::chapters = chapters;
        return;
    }
    GameManager::AddNewChaptersData(catalogue - recorded);
    GameManager::chapters = chapters;
    // A player who had finished every chapter there was finds the new one open.
    if (GameManager::UnlockedChapterIndex() >= 3 && GameManager::UnlockedLevelIndex() == 7) {
        // With the furthest chapter at index 3 and its level at index 7, next is 4. In a catalogue
        // of 5 that chapter and its level 0 are unlocked and selected; in a catalogue of 4 there
        // is nothing further to open.
        const int next = GameManager::UnlockedChapterIndex() + 1;
        if (next >= catalogue) return;
        GameManager::SetUnlockedChapter(next, true);
        GameManager::SetLevelUnlocked(GameManager::UnlockedChapterIndex(), 0, true);
        GameManager::SetGameType(::GameType::Levels);
        GameManager::SetSelectedChapter(GameManager::UnlockedChapterIndex());
        GameManager::SetSelectedLevel(0);
        GameManager::SetChapter(chapters[static_cast<std::size_t>(GameManager::SelectedChapter())]);
    }
}

void ChooseLevelController::SetCoinsField() {
    if (coinsText) coinsText->SetText(std::to_string(GameManager::PlayerCoins()));
}

void ChooseLevelController::EnableGameStore(bool value) {
    if (gameStore) gameStore->SetActive(value);
}

void ChooseLevelController::EnableSavedChapter() {
    int page = GameManager::GetChapterPage();
    // A stored page outside 1 to kPages is replaced by 1 and written back, because CardsOfPage
    // indexes its array without a check.
    if (page < 1 || page > kPages) {
        page = 1;
        GameManager::SetChapterPage(1);
    }
    ShowPage(page);
}

void ChooseLevelController::ShowPage(int page) {
    // The page is switched before its record is looked up, so a page without a record still
    // appears, with its cards left as they were.
    EnableChapter(page);
    const auto records = GameManager::GetChapters();
    if (static_cast<std::size_t>(page - 1) >= records.size()) return;
    SetLevelCardsInfo(records[static_cast<std::size_t>(page - 1)], CardsOfPage(page));
}

const ChooseLevelController::Cards& ChooseLevelController::CardsOfPage(int page) const {
    // The order of this array ties page numbers to card lists and must match both Chapters and the
    // chapter records. The page must already be within 1 to kPages.
    const std::array<const Cards*, kPages> pages = {&newYorkLevelCards, &africaLevelCards,
                                                    &airportLevelCards, &villageLevelCards,
                                                    &nostalgiaLevelCards};
    return *pages[static_cast<std::size_t>(page - 1)];
}

void ChooseLevelController::EnableChapter(int numberChapter) {
    // Pages other than the chosen one are switched off in the same pass, so at most one stays
    // active. The tab marks count from 0, hence the subtraction below.
    for (std::size_t i = 0; i < Chapters.size(); ++i)
        if (Chapters[i]) Chapters[i]->SetActive(static_cast<int>(i) + 1 == numberChapter);
    chapterTabMarks.Show(numberChapter - 1);
}

void ChooseLevelController::SetLevelCardsInfo(const Profile::Chapter& chapter, const Cards& cards) {
    // Stops at the shorter of the two lists. An empty card slot is skipped without shifting the
    // rest, so card i still shows level i.
    for (std::size_t i = 0; i < cards.size() && i < chapter.levels.size(); ++i) {
        if (!cards[i]) continue;
        engine::GameObject& card = *cards[i];
        const Profile::Level& level = chapter.levels[i];
        if (auto* active = GetActiveBackgroundObject(card)) active->SetActive(level.unlocked);
        if (auto* inactive = GetInActiveBackgroundObject(card))
            inactive->SetActive(!level.unlocked);
        SetLevelStars(level.rating, GetRateSectionObject(card));
    }
}

engine::GameObject* ChooseLevelController::GetActiveBackgroundObject(engine::GameObject& card) {
    return Child(&card, 0);
}

engine::GameObject* ChooseLevelController::GetInActiveBackgroundObject(engine::GameObject& card) {
    return Child(&card, 1);
}

engine::GameObject* ChooseLevelController::GetRateSectionObject(engine::GameObject& card) {
    // The rate section sits inside the unlocked look. If that look is missing the inner call gives
    // null, the outer one passes it on, and SetLevelStars then does nothing.
    return Child(Child(&card, 0), 2);
}

void ChooseLevelController::SetLevelStars(int starValue, engine::GameObject* rateSection) {
    // A rating outside 0 to 3 leaves the stars as they are. For a rating of 2, the loop activates
    // child 2 and turns the others off.
    if (!rateSection || starValue < 0 || starValue > 3) return;
    for (std::size_t k = 0; k < rateSection->childCount(); ++k)
        rateSection->GetChild(k)->SetActive(static_cast<int>(k) == starValue);
}

bool ChooseLevelController::CheckOpenLevel(int chapter, int level) {
    return GameManager::IsLevelUnlocked(chapter, level);
}

void ChooseLevelController::SetHeroCard() {
    if (!heroCard || GameManager::characters.empty()) return;
    const auto selected = GameManager::GetSelectedCharacter();
    // The character's enum value doubles as its index in GameManager::characters, and the outfit's
    // value as its index in outfits. Both lists must keep the enum order. When an entry is missing
    // the card keeps its present sprite.
    const auto index = static_cast<std::size_t>(selected);
    if (index >= GameManager::characters.size() || !GameManager::characters[index]) return;
    const auto& outfits = GameManager::characters[index]->outfits;
    const auto outfit =
        static_cast<std::size_t>(GameManager::GetCharacter(selected).selectedOutfitType);
    if (outfit < outfits.size() && outfits[outfit]) heroCard->sprite = outfits[outfit]->heroCard;
}

void ChooseLevelController::ShowChapter(int value) {
    SoundManagerController::ClickUiSound();
    if (value < 1 || value > kPages) return;
    // Storing the page lets EnableSavedChapter bring the player back to it the next time the
    // screen starts.
    GameManager::SetChapterPage(value);
    ShowPage(value);
}

void ChooseLevelController::OnLevelPressed(const std::string& level) {
    // Tested before parsing, since this name has no dash and would otherwise be logged as an
    // error.
    if (level == "999") {
        SoundManagerController::ClickUiCloseCardSound();
        return;
    }
    SoundManagerController::ClickUiSound();
    GameManager::SetGameType(::GameType::Levels);
    const auto dash = level.find('-');
    // "2-5" gives c = 2 and l = 5, stored below as indices 1 and 4. Without a dash the whole text
    // is read as the chapter and l stays empty, so the name is rejected.
    const auto c = Number(std::string_view(level).substr(0, dash));
    const auto l =
        dash == std::string::npos ? std::nullopt : Number(std::string_view(level).substr(dash + 1));
    if (!c || !l || *c < 1 || static_cast<std::size_t>(*c) > chapters.size()) {
        engine::Log::Error("ChooseLevelController: the card \"" + level +
                           "\" names no chapter and level");
        return;
    }
    // Selection and current chapter change before the lock is tested. Pressing a locked card
    // therefore still moves the selection; it just opens no panel.
    GameManager::SetSelectedChapter(*c - 1);
    GameManager::SetSelectedLevel(*l - 1);
    GameManager::SetChapter(chapters[static_cast<std::size_t>(*c - 1)]);
    if (!CheckOpenLevel(*c - 1, *l - 1)) return;

    const int rating = *c >= 1 && *c <= kPages
                           ? GameManager::GetLevelRating(*c - 1, GameManager::SelectedLevel())
                           : 0;
    // Keeps the level's recorded score in PreviousScore before either panel can start a new game.
    GameManager::PreviousScore =
        GameManager::GetLevelScore(GameManager::SelectedChapter(), GameManager::SelectedLevel());
    // A rating of 0 stands for a level not yet won and opens the new-level panel; 1 or more opens
    // the completed one. A chapter beyond kPages counts as 0.
    if (rating <= 0) {
        if (newLevelPanel) newLevelPanel->Show();
        AnalyticsController::SendEvent("LevelsOpenNewLevelDialog");
    } else {
        if (completeLevelPanel) completeLevelPanel->Show();
        AnalyticsController::SendEvent("LevelsOpenCompletedLevelDialog");
    }
}

// Changes nothing unless the game type is already Levels, so a selection made under another type
// survives.
void ChooseLevelController::SelectFurthestUnlockedLevel() {
    if (GameManager::GameType() != ::GameType::Levels) return;
    GameManager::SetSelectedChapter(GameManager::UnlockedChapterIndex());
    GameManager::SetSelectedLevel(GameManager::UnlockedLevelIndex());
}

void ChooseLevelController::OnBackButtonPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsBack");
    GameManager::isCustomiseScreen = false;
    engine::SceneManager::LoadScene(PlumvaleScenes::MainMenuScene);
}

void ChooseLevelController::OnLeftButtonHeroPressed() {
    SoundManagerController::ClickUiSound();
    // Has to come before SetGameType below. Afterwards the type would always be Levels and the
    // check inside could no longer spare another mode's selection.
    SelectFurthestUnlockedLevel();
    AnalyticsController::SendEvent("LevelsChangeHero");
    GameManager::SetGameType(::GameType::Levels);
    GameManager::isCustomiseScreen = false;
    engine::SceneManager::LoadScene(PlumvaleScenes::ChooseCharacterScene);
}

// The dialog type only picks the analytics event; an unknown one sends none and the scene still
// changes. Unlike the left hero button, this keeps the selected level, because the press comes
// from a level's own dialog or from the level screen.
void ChooseLevelController::OnButtonHeroPressed(const std::string& levelDialogType) {
    SoundManagerController::ClickUiSound();
    if (levelDialogType == "levels") AnalyticsController::SendEvent("LevelsChangeHero");
    if (levelDialogType == "new") AnalyticsController::SendEvent("LevelsHeroNewLevelDialog");
    if (levelDialogType == "complete")
        AnalyticsController::SendEvent("LevelsHeroCompletedLevelDialog");
    GameManager::SetGameType(::GameType::Levels);
    GameManager::isCustomiseScreen = false;
    engine::SceneManager::LoadScene(PlumvaleScenes::ChooseCharacterScene);
}

void ChooseLevelController::OnButtonCustomiseHeroPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsCustomize");
    // This flag is the difference from the other two ways to the character scene, which clear it.
    // It is set before the scene loads so that the new scene can read it.
    GameManager::isCustomiseScreen = true;
    SelectFurthestUnlockedLevel();
    engine::SceneManager::LoadScene(PlumvaleScenes::ChooseCharacterScene);
}

void ChooseLevelController::OnAddCoinsPressed() {
    SoundManagerController::ClickUiSound();
    EnableGameStore(true);
}

}  // namespace ChooseLevels
