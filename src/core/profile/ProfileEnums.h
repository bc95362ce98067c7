/*
 * Numbers the choices a profile can hold and pairs each number with a name. ProfileJson stores the
 * numbers, not the names, and ProfileDefaults casts a list position straight to several of these
 * types, so the values must run from 0 without gaps and existing ones must keep their number. Each
 * enumeration has a names array further down in the same order, and the two must change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/data/EnumNames.h"

// The enumerations of the player profile. `Profile` re-exports them, so game code writes
// Profile::CharacterType::Lily; data records include only this header.
namespace profile {

enum class ChapterName : std::int32_t {
    NewYork = 0,
    Dakar = 1,
    Airport = 2,
    Village = 3,
    Nostalgia = 4
};

enum class CharacterType : std::int32_t {
    Lily = 0,
    Bob = 1,
    Daniel = 2,
    Chalice = 3,
    Daisy = 4,
    Rachel = 5,
    Unknown = 6  // the closed card of a character that is not available yet
};

// ProfileDefaults::NewCharacter makes owned-outfit records for 0 to 4 only, so None and Reaction1
// get no entry at their index in Character::outfits.
enum class OutfitType : std::int32_t {
    Outfit1 = 0,
    Outfit2 = 1,
    Outfit3 = 2,
    Outfit4 = 3,
    Outfit5 = 4,
    None = 5,  // no outfit chosen
    Reaction1 = 6
};

// Without initialisers the values count up from 0, so Fart8 is 7; a new one belongs at the end.
enum class FartType : std::int32_t { Fart1, Fart2, Fart3, Fart4, Fart5, Fart6, Fart7, Fart8 };

enum class StealthFartType : std::int32_t {
    StealthFart1,
    StealthFart2,
    StealthFart3,
    StealthFart4,
    StealthFart5,
    StealthFart6
};

enum class SpecialItemType : std::int32_t {
    SpecialItem1,
    SpecialItem2,
    SpecialItem3,
    SpecialItem4,
    SpecialItem5,
    SpecialItem6
};

}  // namespace profile

// These specialisations stand outside profile because EnumNames is a global template, which can be
// specialised only from a namespace that encloses it. names[i] belongs to the enumerator with
// value i: Village is 3 and so the fourth entry.
template <>
struct EnumNames<profile::ChapterName> {
    static constexpr std::array<std::string_view, 5> names{"NewYork", "Dakar", "Airport", "Village",
                                                           "Nostalgia"};
};

template <>
struct EnumNames<profile::CharacterType> {
    static constexpr std::array<std::string_view, 7> names{"Lily",  "Bob",    "Daniel", "Chalice",
                                                           "Daisy", "Rachel", "Unknown"};
};

template <>
struct EnumNames<profile::OutfitType> {
    static constexpr std::array<std::string_view, 7> names{
        "Outfit1", "Outfit2", "Outfit3", "Outfit4", "Outfit5", "None", "Reaction1"};
};

template <>
struct EnumNames<profile::FartType> {
    static constexpr std::array<std::string_view, 8> names{"Fart1", "Fart2", "Fart3", "Fart4",
                                                           "Fart5", "Fart6", "Fart7", "Fart8"};
};

template <>
struct EnumNames<profile::StealthFartType> {
    static constexpr std::array<std::string_view, 6> names{"StealthFart1", "StealthFart2",
                                                           "StealthFart3", "StealthFart4",
                                                           "StealthFart5", "StealthFart6"};
};

template <>
struct EnumNames<profile::SpecialItemType> {
    static constexpr std::array<std::string_view, 6> names{"SpecialItem1", "SpecialItem2",
                                                           "SpecialItem3", "SpecialItem4",
                                                           "SpecialItem5", "SpecialItem6"};
};
