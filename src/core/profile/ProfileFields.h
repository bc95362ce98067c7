/*
 * Maps each stored profile record to a compile-time tuple of JSON names and member pointers.
 * ProfileJson walks the tuple with std::apply: writing emits the members in tuple order, and
 * reading looks each name up, so order does not matter there. A stored member whose name is not
 * listed is ignored, and a listed one absent from the text keeps its default. Renaming a string
 * here therefore drops the value players have already stored, while renaming the C++ field alone
 * does not.
 */
#pragma once

#include <string_view>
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

// The stored form of each profile record: its JSON member names, in the order they are
// written. Reading and writing both walk these lists, so a field is named exactly once.
namespace profile {

// One stored member. The field is a pointer to member, applied as record.*(m.field), and its type
// picks the Append and Read overloads, so Value must be a type that ProfileJson can handle.
template <class Record, class Value>
struct Member {
    // Written between quotes without escaping, so it must hold no quote, backslash or control
    // character.
    std::string_view name;
    Value Record::*field;
};

// Takes both template arguments from the member pointer: Member{"unlocked", &Outfit::unlocked}
// becomes Member<Outfit, bool>, and the literal is converted to a string_view.
template <class Record, class Value>
Member(const char*, Value Record::*) -> Member<Record, Value>;

// Declared but not defined, so that a type without a specialisation has no list and fails
// StoredRecord.
template <class Record>
struct Fields;

// Keeps the record overloads of Append and Read away from types such as std::string or a list. The
// specialisation must be visible where the concept is first tested for its type.
template <class Record>
concept StoredRecord = requires {
    Fields<Record>::list;
};

template <>
struct Fields<Task> {
    static constexpr auto list =
        std::tuple{Member{"type", &Task::type}, Member{"objective", &Task::objective},
                   Member{"collected", &Task::collected}};
};

// The tasks vector nests further: it becomes a JSON list whose items are written through
// Fields<Task>.
template <>
struct Fields<Level> {
    static constexpr auto list =
        std::tuple{Member{"unlocked", &Level::unlocked}, Member{"levelId", &Level::levelId},
                   Member{"score", &Level::score},       Member{"rating", &Level::rating},
                   Member{"coins", &Level::coins},       Member{"experience", &Level::experience},
                   Member{"tasks", &Level::tasks}};
};

template <>
struct Fields<Chapter> {
    static constexpr auto list =
        std::tuple{Member{"unlocked", &Chapter::unlocked}, Member{"levels", &Chapter::levels}};
};

// Once stored, a record looks like {"outfitType":0,"unlocked":true}, the enumerator being kept as
// its number.
template <>
struct Fields<Outfit> {
    static constexpr auto list = std::tuple{Member{"outfitType", &Outfit::outfitType},
                                            Member{"unlocked", &Outfit::unlocked}};
};

template <>
struct Fields<FartEffect> {
    static constexpr auto list = std::tuple{Member{"fartType", &FartEffect::fartType},
                                            Member{"unlocked", &FartEffect::unlocked}};
};

template <>
struct Fields<StealthFartEffect> {
    static constexpr auto list =
        std::tuple{Member{"stealthFartType", &StealthFartEffect::stealthFartType},
                   Member{"unlocked", &StealthFartEffect::unlocked}};
};

template <>
struct Fields<SpecialItem> {
    static constexpr auto list =
        std::tuple{Member{"specialItemType", &SpecialItem::specialItemType},
                   Member{"unlocked", &SpecialItem::unlocked}};
};

template <>
struct Fields<Character> {
    static constexpr auto list =
        std::tuple{Member{"selectedOutfitType", &Character::selectedOutfitType},
                   Member{"characterType", &Character::characterType},
                   Member{"selectedFartType", &Character::selectedFartType},
                   Member{"selectedStealthFartType", &Character::selectedStealthFartType},
                   Member{"selectedSpecialItemType", &Character::selectedSpecialItemType},
                   Member{"outfits", &Character::outfits},
                   Member{"specialItems", &Character::specialItems}};
};

// chapterData is the one member here not stored by value: the reference becomes the chapter's
// asset name and is looked up again on reading.
template <>
struct Fields<MainData> {
    static constexpr auto list =
        std::tuple{Member{"chapters", &MainData::chapters},
                   Member{"selectedChapter", &MainData::selectedChapter},
                   Member{"selectedLevel", &MainData::selectedLevel},
                   Member{"gameType", &MainData::gameType},
                   Member{"sidewalksCaught", &MainData::sidewalksCaught},
                   Member{"subsidiariesCaught", &MainData::subsidiariesCaught},
                   Member{"vehiclesCaught", &MainData::vehiclesCaught},
                   Member{"chapterData", &MainData::chapterData},
                   Member{"tasksObjectivesAchieved", &MainData::tasksObjectivesAchieved},
                   Member{"sceneToLoad", &MainData::sceneToLoad},
                   Member{"selectedCharacter", &MainData::selectedCharacter},
                   Member{"characters", &MainData::characters},
                   Member{"fartEffects", &MainData::fartEffects},
                   Member{"stealthFartEffects", &MainData::stealthFartEffects},
                   Member{"specialItems", &MainData::specialItems},
                   Member{"chapterPage", &MainData::chapterPage},
                   Member{"scores", &MainData::scores},
                   Member{"coins", &MainData::coins},
                   Member{"level", &MainData::level},
                   Member{"experience", &MainData::experience},
                   Member{"openedLevel", &MainData::openedLevel}};
};

template <>
struct Fields<PlayerData> {
    static constexpr auto list = std::tuple{
        Member{"music", &PlayerData::music}, Member{"sound", &PlayerData::sound},
        Member{"vibration", &PlayerData::vibration}, Member{"language", &PlayerData::language}};
};

// The two arrays have a fixed length of 5. A stored list of three entries fills elements 0 to 2
// and leaves element 4 at its default of 5.
template <>
struct Fields<LimitsData> {
    static constexpr auto list =
        std::tuple{Member{"gamestoreCurrentPerDay", &LimitsData::gamestoreCurrentPerDay},
                   Member{"gamestoreMaxPerDay", &LimitsData::gamestoreMaxPerDay},
                   Member{"customScreenCurrentPerDay", &LimitsData::customScreenCurrentPerDay},
                   Member{"customScreenMaxPerDay", &LimitsData::customScreenMaxPerDay},
                   Member{"ratePanelLater", &LimitsData::ratePanelLater},
                   Member{"ratePanelNever", &LimitsData::ratePanelNever},
                   Member{"rateLevelWinCount", &LimitsData::rateLevelWinCount},
                   Member{"rateRecordScoreCount", &LimitsData::rateRecordScoreCount},
                   Member{"dailyRewardCurrnetDay", &LimitsData::dailyRewardCurrnetDay}};
};

template <>
struct Fields<TimersData> {
    static constexpr auto list =
        std::tuple{Member{"gamestoreTimer", &TimersData::gamestoreTimer},
                   Member{"customScreenTimer", &TimersData::customScreenTimer},
                   Member{"dailyRewardTimePressed", &TimersData::dailyRewardTimePressed}};
};

}  // namespace profile
