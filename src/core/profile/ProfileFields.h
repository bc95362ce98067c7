/*
 * Maps each profile record to a compile-time tuple that pairs a JSON member name with a pointer to
 * the struct member holding its value. Code that reads or writes a record can take
 * Fields<Record>::list and visit the pairs in order, without knowing the record's type beforehand.
 * Records nest: MainData holds chapters, a chapter holds levels and a level holds tasks, each with
 * a list of its own. The quoted names are the storage format, so a C++ member can be renamed
 * freely, but a changed string no longer matches data stored under the old one.
 */
#pragma once

#include <tuple>

#include "core/profile/Chapter.h"
#include "core/profile/Character.h"
#include "core/profile/FartEffect.h"
#include "core/profile/Level.h"
#include "core/profile/LimitsData.h"
#include "core/profile/MainData.h"
#include "core/profile/Outfit.h"
#include "core/profile/PlayerData.h"
#include "core/profile/SpecialItem.h"
#include "core/profile/StealthFartEffect.h"
#include "core/profile/Task.h"
#include "core/profile/TimersData.h"
#include "platform/engine/FieldTable.h"

// The stored form of each profile record: its JSON member names, in the order they are
// written. Reading and writing both walk these lists, so a field is named exactly once.
namespace profile {

using engine::Field;

// Declared but not defined, so using the list of a record that has no specialisation fails to
// compile.
template <class Record>
struct Fields;

// True when a list exists for the type, as for Task; for int it is false rather than a compile
// error, since Fields<int> is incomplete. A new specialisation must come before the first check of
// its type.
template <class Record>
concept StoredRecord = requires {
    Fields<Record>::list;
};

template <>
struct Fields<Task> {
    // Each pair can have a different type, hence a tuple and not an array. Removing a struct
    // member breaks the build here, but a new member left out of the list compiles and is simply
    // not stored.
    static constexpr auto list =
        std::tuple{Field{"type", &Task::type}, Field{"objective", &Task::objective},
                   Field{"collected", &Task::collected}};
};

template <>
struct Fields<Level> {
    // levelId is not the position in the list: ProfileDefaults::NewLevel gives the first level id
    // 1 in the first chapter and id 0 in later ones.
    static constexpr auto list =
        std::tuple{Field{"unlocked", &Level::unlocked}, Field{"levelId", &Level::levelId},
                   Field{"score", &Level::score},       Field{"rating", &Level::rating},
                   Field{"coins", &Level::coins},       Field{"experience", &Level::experience},
                   Field{"tasks", &Level::tasks}};
};

template <>
struct Fields<Chapter> {
    // No chapter number is stored. A chapter is known by its position in MainData's list, so
    // reordering that list would give progress to the wrong chapter.
    static constexpr auto list =
        std::tuple{Field{"unlocked", &Chapter::unlocked}, Field{"levels", &Chapter::levels}};
};

template <>
struct Fields<Outfit> {
    // In default records the type equals the position, so position 2 gets type value 2 and starts
    // locked, while position 0 starts unlocked.
    static constexpr auto list =
        std::tuple{Field{"outfitType", &Outfit::outfitType}, Field{"unlocked", &Outfit::unlocked}};
};

template <>
struct Fields<FartEffect> {
    static constexpr auto list = std::tuple{Field{"fartType", &FartEffect::fartType},
                                            Field{"unlocked", &FartEffect::unlocked}};
};

template <>
struct Fields<StealthFartEffect> {
    static constexpr auto list =
        std::tuple{Field{"stealthFartType", &StealthFartEffect::stealthFartType},
                   Field{"unlocked", &StealthFartEffect::unlocked}};
};

template <>
struct Fields<SpecialItem> {
    static constexpr auto list = std::tuple{Field{"specialItemType", &SpecialItem::specialItemType},
                                            Field{"unlocked", &SpecialItem::unlocked}};
};

template <>
struct Fields<Character> {
    // ProfileDefaults::NewCharacter fills outfits but leaves specialItems empty, so an empty list
    // is a normal value here.
    static constexpr auto list =
        std::tuple{Field{"selectedOutfitType", &Character::selectedOutfitType},
                   Field{"characterType", &Character::characterType},
                   Field{"selectedFartType", &Character::selectedFartType},
                   Field{"selectedStealthFartType", &Character::selectedStealthFartType},
                   Field{"selectedSpecialItemType", &Character::selectedSpecialItemType},
                   Field{"outfits", &Character::outfits},
                   Field{"specialItems", &Character::specialItems}};
};

template <>
struct Fields<MainData> {
    // ProfileDefaults::CompleteShortLists appends to chapters, characters and the three effect and
    // item lists when they are short. With 3 of 5 chapters, it adds positions 3 and 4 and the
    // stored ones keep their indexes.
    static constexpr auto list =
        std::tuple{Field{"chapters", &MainData::chapters},
                   Field{"selectedChapter", &MainData::selectedChapter},
                   Field{"selectedLevel", &MainData::selectedLevel},
                   Field{"gameType", &MainData::gameType},
                   Field{"sidewalksCaught", &MainData::sidewalksCaught},
                   Field{"subsidiariesCaught", &MainData::subsidiariesCaught},
                   Field{"vehiclesCaught", &MainData::vehiclesCaught},
                   Field{"chapterData", &MainData::chapterData},
                   Field{"tasksObjectivesAchieved", &MainData::tasksObjectivesAchieved},
                   Field{"sceneToLoad", &MainData::sceneToLoad},
                   Field{"selectedCharacter", &MainData::selectedCharacter},
                   Field{"characters", &MainData::characters},
                   Field{"fartEffects", &MainData::fartEffects},
                   Field{"stealthFartEffects", &MainData::stealthFartEffects},
                   Field{"specialItems", &MainData::specialItems},
                   Field{"chapterPage", &MainData::chapterPage},
                   Field{"scores", &MainData::scores},
                   Field{"coins", &MainData::coins},
                   Field{"level", &MainData::level},
                   Field{"experience", &MainData::experience},
                   Field{"openedLevel", &MainData::openedLevel}};
};

template <>
struct Fields<PlayerData> {
    static constexpr auto list = std::tuple{
        Field{"music", &PlayerData::music}, Field{"sound", &PlayerData::sound},
        Field{"vibration", &PlayerData::vibration}, Field{"language", &PlayerData::language}};
};

template <>
struct Fields<LimitsData> {
    // The two gamestore members are arrays of exactly five elements, and their meaning depends on
    // position, so elements must not be reordered.
    static constexpr auto list =
        std::tuple{Field{"gamestoreCurrentPerDay", &LimitsData::gamestoreCurrentPerDay},
                   Field{"gamestoreMaxPerDay", &LimitsData::gamestoreMaxPerDay},
                   Field{"customScreenCurrentPerDay", &LimitsData::customScreenCurrentPerDay},
                   Field{"customScreenMaxPerDay", &LimitsData::customScreenMaxPerDay},
                   Field{"ratePanelLater", &LimitsData::ratePanelLater},
                   Field{"ratePanelNever", &LimitsData::ratePanelNever},
                   Field{"rateLevelWinCount", &LimitsData::rateLevelWinCount},
                   Field{"rateRecordScoreCount", &LimitsData::rateRecordScoreCount},
                   Field{"dailyRewardCurrnetDay", &LimitsData::dailyRewardCurrnetDay}};
};

template <>
struct Fields<TimersData> {
    static constexpr auto list =
        std::tuple{Field{"gamestoreTimer", &TimersData::gamestoreTimer},
                   Field{"customScreenTimer", &TimersData::customScreenTimer},
                   Field{"dailyRewardTimePressed", &TimersData::dailyRewardTimePressed}};
};

}  // namespace profile
