/*
 * Defines the game's enumerations and, for each, the table of names that the helpers in
 * EnumNames.h index by value. Reading content goes from name to value through ParseEnum, and
 * EnumName goes the other way. Enumerator and table entry are tied by position alone, so a new
 * member belongs at the end of both, with the array size raised by one. Moving an entry in just
 * one of them would silently pair names with wrong values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/data/EnumNames.h"

// The game-wide enumerations of the data assets. Values are stored as numbers in the profile;
// names are sent as analytics text, so both are fixed.

enum class GameType : std::int32_t { Record = 0, Levels = 1 };

// None comes last here, not at 0, so a zero-initialised location means NewYork. Records that mean
// "no location" have to set None explicitly, as CharacterData does.
enum class LocationType : std::int32_t {
    NewYork = 0,
    Dakar = 1,
    Airport = 2,
    Village = 3,
    Nostalgia = 4,
    None = 5
};

// There is no None member, so a zero value already means a Vehicle task.
enum class Tasks : std::int32_t { Vehicle = 0, Subsidiary = 1, Sidewalk = 2, Points = 3 };

enum class TutorialType : std::int32_t {
    None = 0,
    HowToFart = 1,
    HowToStealthFart = 2,
    HowToGetNotCaught = 3,
    HotToCatchVehicle = 4,
    HowToCatchSubsidiary = 5,
    HowToCatchSidewalk = 6
};

// Skater, Skater1 and Skater2 are three separate values, and ParseEnum compares whole names, so
// "Skater" gives 2 and never 9 or 10.
enum class Subsidiaries : std::int32_t {
    None = 0,
    Homeless = 1,
    Skater = 2,
    RollingStone = 3,
    Camel = 4,
    Porter = 5,
    Punk = 6,
    Horse = 7,
    Drinker = 8,
    Skater1 = 9,
    Skater2 = 10
};

namespace GameData {
enum class Vehicles : std::int32_t {
    None = 0,
    Bus = 1,
    CadillacCTS = 2,
    Corvet62 = 3,
    FordMustang = 4,
    Limousine = 5,
    PickUp = 6,
    Police = 7,
    PontiacGTO = 8,
    Taxi = 9,
    Hypercar = 10,
    Ambulance = 11,
    Honda = 12,
    Kamaz = 13,
    Monster = 14,
    Subary = 15,
    Truck = 16,
    AirportBus = 17,
    AirportTaxi = 18,
    CarLadder = 19,
    LuggageCar = 20,
    Sprinter = 21,
    BlueTractor = 22,
    GreenTractor = 23,
    Ural = 24,
    Cabrio = 25,
    Brescia = 26,
    PickupOld = 27,
    TaxiOld = 28,
    LimousineOld = 29,
    Jeep = 30,
    Porche = 31
};
}  // namespace GameData

// Subsidiary is 3 here but 1 in Tasks; the scoped enumerations keep the two from being mixed
// without a cast.
enum class VehicleType : std::int32_t { Large = 0, SUV = 1, Sedan = 2, Subsidiary = 3 };

enum class Sidewalks : std::int32_t {
    None = 0,
    Dog = 1,
    Cat = 2,
    Fenec = 3,
    Snake = 4,
    Mouse = 5,
    Pigeon = 6,
    Pig = 7,
    Roster = 8,
    Racoon = 9,
    Taksa = 10
};

// EnumNames has no general definition, so an enumeration without such a specialisation fails to
// compile when its names are asked for.
template <>
struct EnumNames<GameType> {
    static constexpr std::array<std::string_view, 2> names{"Record", "Levels"};
};

template <>
struct EnumNames<LocationType> {
    // ParseEnum finds "Village" at index 3 and casts that index to LocationType::Village. With too
    // few names the array would still compile, its tail filled with empty names; too many is a
    // compile error.
    static constexpr std::array<std::string_view, 6> names{"NewYork", "Dakar",     "Airport",
                                                           "Village", "Nostalgia", "None"};
};

template <>
struct EnumNames<Tasks> {
    // EnumNameList turns this table into "Vehicle, Subsidiary, Sidewalk or Points" for error
    // messages.
    static constexpr std::array<std::string_view, 4> names{"Vehicle", "Subsidiary", "Sidewalk",
                                                           "Points"};
};

template <>
struct EnumNames<TutorialType> {
    // The spelling "HotToCatchVehicle" is what content has to use, since matching is exact.
    static constexpr std::array<std::string_view, 7> names{"None",
                                                           "HowToFart",
                                                           "HowToStealthFart",
                                                           "HowToGetNotCaught",
                                                           "HotToCatchVehicle",
                                                           "HowToCatchSubsidiary",
                                                           "HowToCatchSidewalk"};
};

template <>
struct EnumNames<Subsidiaries> {
    static constexpr std::array<std::string_view, 11> names{
        "None", "Homeless", "Skater",  "RollingStone", "Camel",  "Porter",
        "Punk", "Horse",    "Drinker", "Skater1",      "Skater2"};
};

template <>
struct EnumNames<GameData::Vehicles> {
    // Six names per row, so the rows start at values 0, 6, 12, 18, 24 and 30; Ural, first in the
    // fifth row, is 24.
    static constexpr std::array<std::string_view, 32> names{
        "None",        "Bus",       "CadillacCTS", "Corvet62",  "FordMustang", "Limousine",
        "PickUp",      "Police",    "PontiacGTO",  "Taxi",      "Hypercar",    "Ambulance",
        "Honda",       "Kamaz",     "Monster",     "Subary",    "Truck",       "AirportBus",
        "AirportTaxi", "CarLadder", "LuggageCar",  "Sprinter",  "BlueTractor", "GreenTractor",
        "Ural",        "Cabrio",    "Brescia",     "PickupOld", "TaxiOld",     "LimousineOld",
        "Jeep",        "Porche"};
};

template <>
struct EnumNames<VehicleType> {
    static constexpr std::array<std::string_view, 4> names{"Large", "SUV", "Sedan", "Subsidiary"};
};

template <>
struct EnumNames<Sidewalks> {
    // Four names per row: Snake starts the second at 4 and Roster the third at 8.
    static constexpr std::array<std::string_view, 11> names{"None",   "Dog",    "Cat",    "Fenec",
                                                            "Snake",  "Mouse",  "Pigeon", "Pig",
                                                            "Roster", "Racoon", "Taksa"};
};
