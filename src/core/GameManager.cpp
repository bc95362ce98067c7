/*
 * Passes reads and writes from the rest of the game on to Profile, and builds the first chapter,
 * character and item records when the profile's list of them is empty. The property setters store
 * their value and then ask for one more save of the main or the player record, while the setters
 * for whole records leave saving to Profile. List getters hand out copies, so a change takes
 * effect once it goes back through a setter. An empty list sends the getter to a default builder
 * that also stores what it builds, so a first read can write to the profile. The level accessors
 * skip that step and work on the list as it stands, whereas the search for the furthest open level
 * goes through the getters.
 */
#include "core/GameManager.h"

#include <utility>

#include "core/ArgumentOutOfRange.h"
#include "core/ContentLimits.h"
#include "core/StreetReadiness.h"
#include "core/profile/ProfileDefaults.h"

namespace {

// The facade saves once more after every profile setter.
void SaveMainAgain() {
    // The first flag picks the main record: scene, selections, counters, scores, coins, level and
    // experience go this way.
    Profile::Save(true, false, false, false);
}
void SavePlayerAgain() {
    // The second flag picks the player record, which takes the music, sound, vibration and
    // language settings.
    Profile::Save(false, true, false, false);
}

using profile::ProfileDefaults;

// `count` item records of one kind, the first of them unlocked.
template <class Item, class Type>
std::vector<Item> FirstUnlocked(int count) {
    // Each item's place in the list equals its type's number, which lets a setter find a record by
    // its type. A count of 3 gives types 0, 1 and 2, with 0 unlocked and the other two locked.
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) items.push_back({static_cast<Type>(i), i == 0});
    return items;
}

// The highest index whose entry is unlocked; 0 when none is.
template <class List>
std::int32_t HighestUnlocked(const List& list) {
    // The scan runs to the end and does not stop at the first locked entry, so gaps are passed
    // over: open, locked, open gives 2. A result of 0 can mean that entry 0 is the furthest open
    // one, that none is open or that the list is empty; callers cannot tell these apart.
    std::int32_t highest = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].unlocked) highest = static_cast<std::int32_t>(i);
    return highest;
}

}  // namespace

// ---- properties ------------------------------------------------------------------------------

std::string GameManager::SceneLoad() {
    return Profile::SceneToLoad();
}
void GameManager::SetSceneLoad(std::string value) {
    Profile::SetSceneToLoad(std::move(value));
    SaveMainAgain();
}

AssetRef<ChapterData> GameManager::Chapter() {
    return Profile::ChapterData();
}
// Takes the catalogue's asset for the chosen chapter. The overload with an index is a different
// thing: it replaces a chapter record in the profile.
void GameManager::SetChapter(AssetRef<ChapterData> value) {
    Profile::SetChapterData(std::move(value));
    SaveMainAgain();
}

std::int32_t GameManager::VehiclesCaught() {
    return Profile::VehiclesCaught();
}
void GameManager::SetVehiclesCaught(std::int32_t value) {
    Profile::SetVehiclesCaught(value);
    SaveMainAgain();
}

std::int32_t GameManager::SubsidiariesCaught() {
    return Profile::SubsidiariesCaught();
}
void GameManager::SetSubsidiariesCaught(std::int32_t value) {
    Profile::SetSubsidiariesCaught(value);
    SaveMainAgain();
}

std::int32_t GameManager::SidewalksCaught() {
    return Profile::SidewalksCaught();
}
void GameManager::SetSidewalksCaught(std::int32_t value) {
    Profile::SetSidewalksCaught(value);
    SaveMainAgain();
}

::GameType GameManager::GameType() {
    return Profile::GameType();
}
// The leading :: is needed because inside the class the plain name GameType means the method,
// which hides the global type.
void GameManager::SetGameType(::GameType value) {
    Profile::SetGameType(value);
    SaveMainAgain();
}

std::int32_t GameManager::SelectedLevel() {
    return Profile::SelectedLevel();
}
void GameManager::SetSelectedLevel(std::int32_t value) {
    Profile::SetSelectedLevel(value);
    SaveMainAgain();
}

std::int32_t GameManager::SelectedChapter() {
    return Profile::SelectedChapter();
}
void GameManager::SetSelectedChapter(std::int32_t value) {
    Profile::SetSelectedChapter(value);
    SaveMainAgain();
}

std::int32_t GameManager::PlayerScores() {
    return Profile::Scores();
}
void GameManager::SetPlayerScores(std::int32_t value) {
    Profile::SetScores(value);
    SaveMainAgain();
}

std::int32_t GameManager::PlayerCoins() {
    return Profile::Coins();
}
void GameManager::SetPlayerCoins(std::int32_t value) {
    Profile::SetCoins(value);
    SaveMainAgain();
}

std::int32_t GameManager::PlayerLevel() {
    return Profile::PlayerLevel();
}
void GameManager::SetPlayerLevel(std::int32_t value) {
    Profile::SetPlayerLevel(value);
    SaveMainAgain();
}

std::int32_t GameManager::PlayerExperience() {
    return Profile::Experience();
}
// Writing the experience is separate from booking a level: GetPlayerLevel works the level out from
// this value, while PlayerLevel returns the stored one.
void GameManager::SetPlayerExperience(std::int32_t value) {
    Profile::SetExperience(value);
    SaveMainAgain();
}

bool GameManager::GameMusic() {
    return Profile::GameMusic();
}
void GameManager::SetGameMusic(bool value) {
    Profile::SetGameMusic(value);
    SavePlayerAgain();
}

bool GameManager::GameSounds() {
    return Profile::GameSounds();
}
void GameManager::SetGameSounds(bool value) {
    Profile::SetGameSounds(value);
    SavePlayerAgain();
}

bool GameManager::GameVibration() {
    return Profile::GameVibration();
}
void GameManager::SetGameVibration(bool value) {
    Profile::SetGameVibration(value);
    SavePlayerAgain();
}

std::int32_t GameManager::GameLanguage() {
    return Profile::GameLanguage();
}
void GameManager::SetGameLanguage(std::int32_t value) {
    Profile::SetGameLanguage(value);
    SavePlayerAgain();
}

bool GameManager::IsRecordGameLoaded() {
    return !StreetReadiness::AnyInitializing();
}

// The result is the index of the first threshold above the experience, so the table must be in
// ascending order. Reaching a threshold exactly counts as passing it: with thresholds 0, 100 and
// 250, an experience of 99 gives 1, 100 gives 2, and 250 passes them all and gives the table's
// size, 3.
std::int32_t GameManager::GetPlayerLevel() {
    const std::int32_t experience = PlayerExperience();
    for (std::size_t i = 0; i < Profile::PlayerLevels.size(); ++i)
        if (experience < Profile::PlayerLevels[i]) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(Profile::PlayerLevels.size());
}

Profile::CharacterType GameManager::GetSelectedCharacter() {
    return Profile::SelectedCharacter();
}
void GameManager::SetSelectedCharacter(Profile::CharacterType characterType) {
    Profile::SetSelectedCharacter(characterType);
    SaveMainAgain();
}

// ---- records with lazy defaults -------------------------------------------------------------

std::vector<Profile::Chapter> GameManager::GetChapters() {
    // After the defaults are stored the list is no longer empty, so later calls return the stored
    // records and do not build them again.
    auto list = Profile::Chapters();
    return list.empty() ? GetDefaultChaptersData() : list;
}

// The caller gets a copy; changing it leaves the profile alone until it is passed to SetChapter
// with the same index.
Profile::Chapter GameManager::GetChapter(int chapterValue) {
    auto list = GetChapters();
    return CheckedAt(list, chapterValue, "GameManager::GetChapter");
}

void GameManager::SetChapter(int index, Profile::Chapter chapter) {
    Profile::SetChapter(index, std::move(chapter));
}

std::vector<Profile::Character> GameManager::GetCharacters() {
    auto list = Profile::Characters();
    return list.empty() ? GetDefaultCharacters() : list;
}

// The type's number is used as the list index, so characters must stay stored in the order of
// their types.
Profile::Character GameManager::GetCharacter(Profile::CharacterType characterType) {
    auto list = GetCharacters();
    return CheckedAt(list, static_cast<int>(characterType), "GameManager::GetCharacter");
}

void GameManager::SetCharacter(Profile::Character character) {
    // Read before the call because the order in which arguments are evaluated is not fixed, and
    // the record is moved from in that same call.
    const auto type = character.characterType;
    Profile::SetCharacter(type, std::move(character));
}

std::vector<Profile::FartEffect> GameManager::GetFartEffects() {
    auto list = Profile::FartEffects();
    return list.empty() ? GetDefaultFartEffects() : list;
}

std::vector<Profile::StealthFartEffect> GameManager::GetStealthFartEffects() {
    auto list = Profile::StealthFartEffects();
    return list.empty() ? GetDefaultStealthFartEffects() : list;
}

std::vector<Profile::SpecialItem> GameManager::GetSpecialItems() {
    auto list = Profile::SpecialItems();
    return list.empty() ? GetDefaultSpecialItems() : list;
}

void GameManager::SetFartEffect(Profile::FartEffect effect) {
    Profile::SetFartEffect(effect);
}

void GameManager::SetStealthFartEffect(Profile::StealthFartEffect effect) {
    Profile::SetStealthFartEffect(effect);
}

void GameManager::SetSpecialItem(Profile::SpecialItem effect) {
    // Works on a copy of the whole list: one entry is replaced, then the list is stored again. The
    // list is read straight from the profile, so the entry must exist already; GetSpecialItems is
    // what fills an empty list.
    auto list = Profile::SpecialItems();
    CheckedAt(list, static_cast<int>(effect.specialItemType), "GameManager::SetSpecialItem") =
        effect;
    Profile::SetSpecialItems(std::move(list));
}

// ---- chapters and levels --------------------------------------------------------------------

bool GameManager::GetUnLockedChapter(int c) {
    return Profile::GetUnLockedChapter(c);
}
void GameManager::SetUnlockedChapter(int c, bool value) {
    Profile::SetUnlockedChapter(c, value);
}

std::vector<Profile::Level> GameManager::GetChapterLevels(int c) {
    return Profile::GetChapterLevels(c);
}
void GameManager::SetChapterLevels(int c, std::vector<Profile::Level> levels) {
    Profile::SetChapterLevels(c, std::move(levels));
}

std::int32_t GameManager::GetLevelId(int c, int l) {
    return Profile::GetLevelId(c, l);
}
void GameManager::SetLevelId(int c, int l, std::int32_t v) {
    Profile::SetLevelId(c, l, v);
}
std::int32_t GameManager::GetLevelScore(int c, int l) {
    return Profile::GetLevelScore(c, l);
}
void GameManager::SetLevelScore(int c, int l, std::int32_t v) {
    Profile::SetLevelScore(c, l, v);
}
std::int32_t GameManager::GetLevelRating(int c, int l) {
    return Profile::GetLevelRating(c, l);
}
void GameManager::SetLevelRating(int c, int l, std::int32_t v) {
    Profile::SetLevelRating(c, l, v);
}
std::int32_t GameManager::GetLevelCoins(int c, int l) {
    return Profile::GetLevelCoins(c, l);
}
void GameManager::SetLevelCoins(int c, int l, std::int32_t v) {
    Profile::SetLevelCoins(c, l, v);
}
std::int32_t GameManager::GetLevelExperience(int c, int l) {
    return Profile::GetLevelExperience(c, l);
}
void GameManager::SetLevelExperience(int c, int l, std::int32_t v) {
    Profile::SetLevelExperience(c, l, v);
}
bool GameManager::IsLevelUnlocked(int c, int l) {
    return Profile::IsLevelUnLocked(c, l);
}

void GameManager::SetLevelUnlocked(int chapterValue, int chapterLevelValue, bool isUnlocked) {
    // Winning the last level of the last chapter asks for this level, which does not exist.
    if (chapterValue == ContentLimits::LastChapter() &&
        chapterLevelValue == ContentLimits::LevelsPerChapter())
        return;
    // This is the profile's own lookup, which bypasses the default builder in GetChapters. The
    // chapter is held here as a local value, so the new state reaches the profile through the
    // SetChapter call at the end.
    auto chapter = Profile::GetChapter(chapterValue);
    auto& level = CheckedAt(chapter.levels, chapterLevelValue, "GameManager::SetLevelUnlocked");
    // Leaving here keeps the rating already earned when a level is won again and its successor is
    // asked for a second time. It also means that passing false cannot lock an open level.
    if (level.unlocked) return;
    level.unlocked = isUnlocked;
    level.rating = 0;  // locked levels of later chapters are created with rating 3
    Profile::SetChapter(chapterValue, std::move(chapter));
}

std::vector<Profile::Task> GameManager::GetLevelTasks(int c, int l) {
    return Profile::GetLevelTasks(c, l);
}
void GameManager::SetLevelTasks(int c, int l, std::vector<Profile::Task> tasks) {
    Profile::SetLevelTasks(c, l, std::move(tasks));
}

std::int32_t GameManager::GetChapterPage() {
    return Profile::ChapterPage();
}
// Adds no second save, unlike the property setters above.
void GameManager::SetChapterPage(int page) {
    Profile::SetChapterPage(page);
}

void GameManager::AddNewChaptersData(int newChapters) {
    if (newChapters > 0) CreateNewChapters(newChapters);
}

void GameManager::AddNewCharacters(int newCharacters) {
    if (newCharacters > 0) CreateNewCharacters(newCharacters);
}

// On a profile without chapters this first creates the defaults, whose first chapter is open, and
// so returns 0.
std::int32_t GameManager::UnlockedChapterIndex() {
    return HighestUnlocked(GetChapters());
}

std::int32_t GameManager::UnlockedLevelIndex() {
    // The list must outlive the lookup, since the levels are read by reference from inside it.
    // Taking it first also creates any missing defaults before UnlockedChapterIndex reads the
    // chapters again.
    const auto list = GetChapters();
    return HighestUnlocked(
        CheckedAt(list, UnlockedChapterIndex(), "GameManager::UnlockedLevelIndex").levels);
}

// Indexes outside the records answer false and never reach CheckedAt, so any selection can be
// tested. With 8 levels per chapter the tutorial has index 8, one past the last record, and counts
// as not open.
bool GameManager::IsOpenLevel(int chapterValue, int chapterLevelValue) {
    const auto list = GetChapters();
    if (chapterValue < 0 || static_cast<std::size_t>(chapterValue) >= list.size()) return false;
    const auto& levels = list[static_cast<std::size_t>(chapterValue)].levels;
    if (chapterLevelValue < 0 || static_cast<std::size_t>(chapterLevelValue) >= levels.size())
        return false;
    return levels[static_cast<std::size_t>(chapterLevelValue)].unlocked;
}

void GameManager::SelectOpenLevel() {
    if (IsOpenLevel(SelectedChapter(), SelectedLevel())) return;
    // Chapter and level are replaced together, because the furthest open level is looked up within
    // the furthest open chapter and may not be open in the chapter selected before.
    const int chapter = UnlockedChapterIndex();
    SetSelectedChapter(chapter);
    SetSelectedLevel(UnlockedLevelIndex());
    // The catalogue is empty until start-up hands it over and may be shorter than the profile's
    // list. Without an entry for this chapter the numbers still change, but the chapter asset
    // stays as it was.
    if (static_cast<std::size_t>(chapter) < chapters.size())
        SetChapter(chapters[static_cast<std::size_t>(chapter)]);
}

// ---- default builders -----------------------------------------------------------------------

std::vector<Profile::Chapter> GameManager::GetDefaultChaptersData() {
    // Cleared first because both builders below append to the stored list. With 5 chapters the
    // result is one open chapter at index 0 followed by four locked ones.
    Profile::SetChapters({});
    CreateNewYorkChapter();
    for (int i = 1; i < ContentLimits::ChapterCount(); ++i) CreateNewChapters(1);
    return Profile::Chapters();
}

void GameManager::CreateNewYorkChapter() {
    Profile::Chapter chapter;
    chapter.unlocked = true;
    // Stops at the playable levels, so the tutorial, whose index is LevelsPerChapter(), gets no
    // record here.
    for (int i = 0; i < ContentLimits::LevelsPerChapter(); ++i)
        chapter.levels.push_back(ProfileDefaults::NewLevel(true, i));
    auto list = Profile::Chapters();
    list.push_back(std::move(chapter));
    Profile::SetChapters(std::move(list));
}

void GameManager::CreateNewChapters(int newChapters) {
    for (int n = 0; n < newChapters; ++n) {
        Profile::Chapter chapter;
        chapter.unlocked = false;
        for (int j = 0; j < ContentLimits::LevelsPerChapter(); ++j)
            chapter.levels.push_back(ProfileDefaults::NewLevel(false, j));
        // Read afresh in each round, so every new chapter lands behind the one stored just before
        // it and existing chapters keep their indexes and progress.
        auto list = Profile::Chapters();
        list.push_back(std::move(chapter));
        Profile::SetChapters(std::move(list));
    }
}

std::vector<Profile::Character> GameManager::GetDefaultCharacters() {
    std::vector<Profile::Character> list;
    for (int i = 0; i < ProfileDefaults::kCharacters; ++i)
        list.push_back(ProfileDefaults::NewCharacter(i));
    Profile::SetCharacters(list);
    return list;
}

void GameManager::CreateNewCharacters(int newCharacters) {
    for (int n = 0; n < newCharacters; ++n) {
        auto list = Profile::Characters();
        // The size is taken before the record is added, so it is the index the new character will
        // have: a list of 4 passes 4 to NewCharacter.
        list.push_back(ProfileDefaults::NewCharacter(static_cast<int>(list.size())));
        Profile::SetCharacters(std::move(list));
    }
}

std::vector<Profile::FartEffect> GameManager::GetDefaultFartEffects() {
    auto list =
        FirstUnlocked<Profile::FartEffect, Profile::FartType>(ProfileDefaults::kFartEffects);
    // Stored as well as returned, so that a later SetFartEffect finds a record to replace.
    Profile::SetFartEffects(list);
    return list;
}

std::vector<Profile::StealthFartEffect> GameManager::GetDefaultStealthFartEffects() {
    auto list = FirstUnlocked<Profile::StealthFartEffect, Profile::StealthFartType>(
        ProfileDefaults::kStealthFartEffects);
    Profile::SetStealthFartEffects(list);
    return list;
}

std::vector<Profile::SpecialItem> GameManager::GetDefaultSpecialItems() {
    auto list = FirstUnlocked<Profile::SpecialItem, Profile::SpecialItemType>(
        ProfileDefaults::kSpecialItems);
    Profile::SetSpecialItems(list);
    return list;
}
