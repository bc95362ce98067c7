#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "core/data/GameEnums.h"
#include "core/profile/Chapter.h"
#include "core/profile/Character.h"
#include "core/profile/FartEffect.h"
#include "core/profile/Level.h"
#include "core/profile/LimitsData.h"
#include "core/profile/MainData.h"
#include "core/profile/Outfit.h"
#include "core/profile/PlayerData.h"
#include "core/profile/ProfileEnums.h"
#include "core/profile/SpecialItem.h"
#include "core/profile/StealthFartEffect.h"
#include "core/profile/Task.h"
#include "core/profile/TimersData.h"

// The player's persistent state: four records kept in memory and written through to the
// preferences store as JSON texts, each setter saving its whole record at once.
// A property P reads as P() and is written with SetP(value). Getters return copies, so a
// changed record only reaches the store through a setter.
class Profile {
public:
    using ChapterName = profile::ChapterName;
    using CharacterType = profile::CharacterType;
    using OutfitType = profile::OutfitType;
    using FartType = profile::FartType;
    using StealthFartType = profile::StealthFartType;
    using SpecialItemType = profile::SpecialItemType;

    using Chapter = profile::Chapter;
    using Level = profile::Level;
    using Task = profile::Task;
    using Character = profile::Character;
    using Outfit = profile::Outfit;
    using FartEffect = profile::FartEffect;
    using StealthFartEffect = profile::StealthFartEffect;
    using SpecialItem = profile::SpecialItem;
    using MainData = profile::MainData;
    using PlayerData = profile::PlayerData;
    using LimitsData = profile::LimitsData;
    using TimersData = profile::TimersData;

    static constexpr std::string_view MainDataKey = "MainData";
    static constexpr std::string_view PlayerDataKey = "PlayerData";
    static constexpr std::string_view LimitsDataKey = "LimitsData";
    static constexpr std::string_view TimersDataKey = "TimersData";

    // Experience needed for player levels 1 to 13.
    static constexpr std::array<std::int32_t, 13> PlayerLevels{
        0, 150, 425, 875, 1475, 2510, 3785, 5000, 6500, 8200, 10000, 12000, 15000};

    // Loads each record not yet in memory, or creates and stores it with its defaults.
    // Every accessor also loads its record on first use, so nothing reads an absent record.
    static void CheckData();
    static void Save(bool main, bool player, bool limits, bool timers);
    // Removes the four keys; the records in memory stay and a later save writes them back.
    static void DeleteAll();

    // ---- MainData ----
    static std::string SceneToLoad();
    static void SetSceneToLoad(std::string value);
    static std::string TasksObjectivesAchieved();
    static void SetTasksObjectivesAchieved(std::string value);
    static AssetRef<::ChapterData> ChapterData();
    static void SetChapterData(AssetRef<::ChapterData> value);
    static std::vector<FartEffect> FartEffects();
    static void SetFartEffects(std::vector<FartEffect> value);
    static std::vector<StealthFartEffect> StealthFartEffects();
    static void SetStealthFartEffects(std::vector<StealthFartEffect> value);
    static std::vector<SpecialItem> SpecialItems();
    static void SetSpecialItems(std::vector<SpecialItem> value);
    static std::int32_t VehiclesCaught();
    static void SetVehiclesCaught(std::int32_t value);
    static std::int32_t SubsidiariesCaught();
    static void SetSubsidiariesCaught(std::int32_t value);  // 0 or less: 0
    static std::int32_t SidewalksCaught();
    static void SetSidewalksCaught(std::int32_t value);
    static ::GameType GameType();
    static void SetGameType(::GameType value);
    static CharacterType SelectedCharacter();
    static void SetSelectedCharacter(CharacterType value);
    static std::vector<Character> Characters();
    static void SetCharacters(std::vector<Character> value);
    static std::int32_t SelectedLevel();
    static void SetSelectedLevel(std::int32_t value);  // 0 or less: 0
    static std::int32_t SelectedChapter();
    static void SetSelectedChapter(std::int32_t value);  // 0 or less: 0
    static std::int32_t Scores();
    static void SetScores(std::int32_t value);  // 0 or less: 0
    static std::int32_t ChapterPage();
    static void SetChapterPage(std::int32_t value);  // below 0: 0
    static std::int32_t Coins();
    static void SetCoins(std::int32_t value);  // 0 or less: 0
    // A stored 0 or less reads as 1 (and is corrected in memory, not saved).
    static std::int32_t PlayerLevel();
    static void SetPlayerLevel(std::int32_t value);  // 0 or less: 1
    static std::int32_t Experience();
    static void SetExperience(std::int32_t value);  // 0 or less: 0
    static std::string OpenedLevel();
    static void SetOpenedLevel(std::string value);
    static std::vector<Chapter> Chapters();
    // More than five chapters logs a warning and is stored all the same.
    static void SetChapters(std::vector<Chapter> value);

    // ---- PlayerData ----
    static bool GameMusic();
    static void SetGameMusic(bool value);
    static bool GameSounds();
    static void SetGameSounds(bool value);
    static bool GameVibration();
    static void SetGameVibration(bool value);
    static std::int32_t GameLanguage();
    static void SetGameLanguage(std::int32_t value);

    // ---- LimitsData ----
    static std::array<std::int32_t, 5> GamestoreLimitsPerDay();
    static void SetGamestoreLimitsPerDay(std::array<std::int32_t, 5> value);
    static std::array<std::int32_t, 5> GamestoreMaxLimitsPerDay();
    static void SetGamestoreMaxLimitsPerDay(std::array<std::int32_t, 5> value);
    static std::int32_t CustomScreenLimitsPerDay();
    static void SetCustomScreenLimitsPerDay(std::int32_t value);
    static std::int32_t CustomScreenMaxLimitsPerDay();
    static void SetCustomScreenMaxLimitsPerDay(std::int32_t value);
    static std::int32_t DailyRewardCurrentDay();
    static void SetDailyRewardCurrentDay(std::int32_t value);
    static bool RatePanelNeverClick();
    static void SetRatePanelNeverClick(bool value);
    static bool RatePanelLaterClick();
    static void SetRatePanelLaterClick(bool value);
    static std::int32_t RatePanelLevelWinCount();
    static void SetRatePanelLevelWinCount(std::int32_t value);
    static std::int32_t RatePanelRecordScoreCount();
    static void SetRatePanelRecordScoreCount(std::int32_t value);

    // ---- TimersData ----
    static std::string GameStoreRewardButtonTimer();
    static void SetGameStoreRewardButtonTimer(std::string value);
    static std::string CustomScreenRewardButtonTimer();
    static void SetCustomScreenRewardButtonTimer(std::string value);
    static std::string DailyRewardsTimer();
    static void SetDailyRewardsTimer(std::string value);

    // ---- indexed access; an index outside its list throws ArgumentOutOfRange ----
    static Chapter GetChapter(int chapterValue);
    static void SetChapter(int index, Chapter chapter);
    static Character GetCharacter(CharacterType characterType);
    static void SetCharacter(CharacterType characterType, Character character);
    static bool GetUnLockedChapter(int chapterValue);
    static void SetUnlockedChapter(int chapterValue, bool value);
    static std::vector<Level> GetChapterLevels(int chapterValue);
    static void SetChapterLevels(int chapterValue, std::vector<Level> levels);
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
    static bool IsLevelUnLocked(int chapterValue, int chapterLevelValue);
    static void SetLevelUnlocked(int chapterValue, int chapterLevelValue, bool value);
    static std::vector<Task> GetLevelTasks(int chapterValue, int chapterLevelValue);
    static void SetLevelTasks(int chapterValue, int chapterLevelValue, std::vector<Task> tasks);
    static std::vector<FartEffect> GetFartEffects();
    static FartEffect GetFartEffect(FartType fartType);
    static void SetFartEffect(FartEffect fartEffect);
    static std::vector<StealthFartEffect> GetStealthFartEffects();
    static StealthFartEffect GetStealthFartEffect(StealthFartType fartType);
    static void SetStealthFartEffect(StealthFartEffect stealthFartEffect);

private:
    static void CheckMainData();
    static void CheckPlayerData();
    static void CheckLimitsData();
    static void CheckTimersData();
    // Reads one record from its key; creates and stores it when the key is absent.
    template <class Record>
    static Record GetData(std::string_view key);
    // The record in memory, loaded on first use.
    template <class Record>
    static Record& Loaded();
    // Writes the record's text unless it is what was last written to this store.
    template <class Record>
    static void SaveRecord();
    // The facade's save after a setter: nothing to do while the record is as last saved.
    template <class Record>
    static void SaveAgain();
    // Sets one field and saves its record.
    template <class Record, class Value>
    static void Write(Value Record::*field, Value value);
};
