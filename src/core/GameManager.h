#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/Profile.h"
#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "core/data/CharacterData.h"
#include "core/data/FartEffectData.h"
#include "core/data/GameEnums.h"
#include "core/data/SpecialItemData.h"
#include "core/data/StealthFartEffectData.h"
#include "platform/engine/Vec.h"

// The static facade over the profile and the content catalogues that every screen and the
// street game use: selections, coins, experience and level, the chapter, character and item
// records (created with their defaults on first use), and a few flags passed between screens.
// Properties read as P() and are written with SetP(value); a setter writes through the
// profile's setter (clamp and save) and saves the same record once more.
class GameManager {
public:
    // ---- catalogues, handed over by start-up and the level selection; empty until then ----
    // (held in the launch state; these are its names)
    static inline auto& chapters = GameLaunch::state.gameManager.chapters;  // index = chapter
    static inline auto& fartEffects = GameLaunch::state.gameManager.fartEffects;
    static inline auto& stealthFartEffects = GameLaunch::state.gameManager.stealthFartEffects;
    static inline auto& specialItems = GameLaunch::state.gameManager.specialItems;
    static inline auto& characters = GameLaunch::state.gameManager.characters;  // index = type
    static inline auto& opponentsWithReaction = GameLaunch::state.gameManager.opponentsWithReaction;

    // ---- flags between screens ----
    static inline engine::Vec3& fartPoint = GameLaunch::state.gameManager.fartPoint;
    static inline bool& CharacterSwitched = GameLaunch::state.gameManager.CharacterSwitched;
    static inline bool& UpdateOutfit = GameLaunch::state.gameManager.UpdateOutfit;
    static inline bool& isCustomiseScreen = GameLaunch::state.gameManager.isCustomiseScreen;
    static inline Profile::OutfitType& outfitToTry = GameLaunch::state.gameManager.outfitToTry;
    static inline std::int32_t& PreviousScore = GameLaunch::state.gameManager.PreviousScore;
    // Set by the sign-in answer, which may arrive on another thread.
    static inline std::atomic<bool>& isConnectedToProfileServices =
        GameLaunch::state.gameManager.isConnectedToProfileServices;

    // ---- properties over the profile ----
    static std::string SceneLoad();
    static void SetSceneLoad(std::string value);
    static AssetRef<ChapterData> Chapter();
    static void SetChapter(AssetRef<ChapterData> value);
    static std::int32_t VehiclesCaught();
    static void SetVehiclesCaught(std::int32_t value);
    static std::int32_t SubsidiariesCaught();
    static void SetSubsidiariesCaught(std::int32_t value);
    static std::int32_t SidewalksCaught();
    static void SetSidewalksCaught(std::int32_t value);
    static ::GameType GameType();
    static void SetGameType(::GameType value);
    static std::int32_t SelectedLevel();
    static void SetSelectedLevel(std::int32_t value);
    static std::int32_t SelectedChapter();
    static void SetSelectedChapter(std::int32_t value);
    static std::int32_t PlayerScores();
    static void SetPlayerScores(std::int32_t value);
    static std::int32_t PlayerCoins();
    static void SetPlayerCoins(std::int32_t value);
    static std::int32_t PlayerLevel();  // the level last booked; a stored 0 reads as 1
    static void SetPlayerLevel(std::int32_t value);
    static std::int32_t PlayerExperience();
    static void SetPlayerExperience(std::int32_t value);
    static bool GameMusic();
    static void SetGameMusic(bool value);
    static bool GameSounds();
    static void SetGameSounds(bool value);
    static bool GameVibration();
    static void SetGameVibration(bool value);
    static std::int32_t GameLanguage();
    static void SetGameLanguage(std::int32_t value);

    // True when no street component is still building its objects.
    static bool IsRecordGameLoaded();

    // The player level that the experience gives: 1 to 13.
    static std::int32_t GetPlayerLevel();

    static Profile::CharacterType GetSelectedCharacter();
    static void SetSelectedCharacter(Profile::CharacterType characterType);

    // ---- records created with their defaults when the profile has none ----
    static std::vector<Profile::Chapter> GetChapters();
    static Profile::Chapter GetChapter(int chapterValue);
    static void SetChapter(int index, Profile::Chapter chapter);
    static std::vector<Profile::Character> GetCharacters();
    static Profile::Character GetCharacter(Profile::CharacterType characterType);
    static void SetCharacter(Profile::Character character);
    static std::vector<Profile::FartEffect> GetFartEffects();
    static std::vector<Profile::StealthFartEffect> GetStealthFartEffects();
    static std::vector<Profile::SpecialItem> GetSpecialItems();
    // Each replaces the record at the index of its own type.
    static void SetFartEffect(Profile::FartEffect effect);
    static void SetStealthFartEffect(Profile::StealthFartEffect effect);
    static void SetSpecialItem(Profile::SpecialItem effect);

    // ---- chapters and levels, straight on the profile's list (no defaults) ----
    static bool GetUnLockedChapter(int chapterValue);
    static void SetUnlockedChapter(int chapterValue, bool value);
    static std::vector<Profile::Level> GetChapterLevels(int chapterValue);
    static void SetChapterLevels(int chapterValue, std::vector<Profile::Level> levels);
    static std::int32_t GetLevelId(int chapterValue, int chapterLevelValue);
    static void SetLevelId(int chapterValue, int chapterLevelValue, std::int32_t value);
    static std::int32_t GetLevelScore(int chapterValue, int chapterLevelValue);
    static void SetLevelScore(int chapterValue, int chapterLevelValue, std::int32_t value);
    static std::int32_t GetLevelRating(int chapterValue, int chapterLevelValue);
    static void SetLevelRating(int chapterValue, int chapterLevelValue, std::int32_t value);
    static std::int32_t GetLevelCoins(int chapterValue, int chapterLevelValue);
    static void SetLevelCoins(int chapterValue, int chapterLevelValue, std::int32_t value);
    static std::int32_t GetLevelExperience(int chapterValue, int chapterLevelValue);
    static void SetLevelExperience(int chapterValue, int chapterLevelValue, std::int32_t value);
    static bool IsLevelUnlocked(int chapterValue, int chapterLevelValue);
    // Opens a locked level with rating 0; an open level and chapter 4 level 8 stay as they are.
    static void SetLevelUnlocked(int chapterValue, int chapterLevelValue, bool isUnlocked);
    static std::vector<Profile::Task> GetLevelTasks(int chapterValue, int chapterLevelValue);
    static void SetLevelTasks(int chapterValue, int chapterLevelValue,
                              std::vector<Profile::Task> tasks);
    static std::int32_t GetChapterPage();
    static void SetChapterPage(int page);

    // Append locked chapters, or characters with only their first outfit; nothing for n <= 0.
    static void AddNewChaptersData(int newChapters);
    static void AddNewCharacters(int newCharacters);

    // The furthest unlocked chapter, and the furthest unlocked level of it; 0 when none is.
    static std::int32_t UnlockedChapterIndex();
    static std::int32_t UnlockedLevelIndex();
    // Whether the chapter and level name an open level of the profile. The tutorial level
    // has no level record: it is none.
    static bool IsOpenLevel(int chapterValue, int chapterLevelValue);
    // A level game starts only on an open level: a selection that is none (a locked card
    // pressed, the tutorial played) becomes the furthest open level, with its chapter.
    static void SelectOpenLevel();

private:
    static std::vector<Profile::Chapter> GetDefaultChaptersData();
    static void CreateNewYorkChapter();
    static void CreateNewChapters(int newChapters);
    static std::vector<Profile::Character> GetDefaultCharacters();
    static void CreateNewCharacters(int newCharacters);
    static std::vector<Profile::FartEffect> GetDefaultFartEffects();
    static std::vector<Profile::StealthFartEffect> GetDefaultStealthFartEffects();
    static std::vector<Profile::SpecialItem> GetDefaultSpecialItems();
};
