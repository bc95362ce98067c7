/*
 * Pins the texts of the game's enumerations in both directions, from value to name and from name
 * to value. A helper walks an enumeration from value 0 up to its count and collects the names; the
 * first test compares that list with one spelled out by hand. A renamed, added, removed or
 * reordered member therefore shows up as a difference between two lists. The second test looks at
 * the edges: text that matches no member, and numbers just outside the range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/profile/ProfileEnums.h"

namespace {

// Casts each index from 0 to the count back to E, so it relies on the members being numbered
// without gaps from 0. A member's place in the result is its value.
template <class E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < EnumCount<E>(); ++i)
        names.emplace_back(EnumName(static_cast<E>(i)));
    return names;
}

using Names = std::vector<std::string>;

// The names leave the game as analytics text and are compared with button texts, so every
// spelling (including the odd ones) is part of the game's outside behaviour.
TEST(EnumNames, EveryEnumerationSpellsItsMembersInValueOrder) {
    // Each pair holds the collected names first and the expected ones second. Position matters:
    // "None" is value 0 in Vehicles but value 5, the last, in LocationType.
    const std::vector<std::pair<Names, Names>> cases{
        {NamesOf<GameType>(), {"Record", "Levels"}},
        {NamesOf<LocationType>(), {"NewYork", "Dakar", "Airport", "Village", "Nostalgia", "None"}},
        {NamesOf<Tasks>(), {"Vehicle", "Subsidiary", "Sidewalk", "Points"}},
        {NamesOf<TutorialType>(),
         {"None", "HowToFart", "HowToStealthFart", "HowToGetNotCaught", "HotToCatchVehicle",
          "HowToCatchSubsidiary", "HowToCatchSidewalk"}},
        {NamesOf<Subsidiaries>(),
         {"None", "Homeless", "Skater", "RollingStone", "Camel", "Porter", "Punk", "Horse",
          "Drinker", "Skater1", "Skater2"}},
        {NamesOf<GameData::Vehicles>(),
         {"None",        "Bus",       "CadillacCTS", "Corvet62",  "FordMustang", "Limousine",
          "PickUp",      "Police",    "PontiacGTO",  "Taxi",      "Hypercar",    "Ambulance",
          "Honda",       "Kamaz",     "Monster",     "Subary",    "Truck",       "AirportBus",
          "AirportTaxi", "CarLadder", "LuggageCar",  "Sprinter",  "BlueTractor", "GreenTractor",
          "Ural",        "Cabrio",    "Brescia",     "PickupOld", "TaxiOld",     "LimousineOld",
          "Jeep",        "Porche"}},
        {NamesOf<VehicleType>(), {"Large", "SUV", "Sedan", "Subsidiary"}},
        {NamesOf<Sidewalks>(),
         {"None", "Dog", "Cat", "Fenec", "Snake", "Mouse", "Pigeon", "Pig", "Roster", "Racoon",
          "Taksa"}},
        {NamesOf<profile::ChapterName>(), {"NewYork", "Dakar", "Airport", "Village", "Nostalgia"}},
        {NamesOf<profile::CharacterType>(),
         {"Lily", "Bob", "Daniel", "Chalice", "Daisy", "Rachel", "Unknown"}},
        {NamesOf<profile::OutfitType>(),
         {"Outfit1", "Outfit2", "Outfit3", "Outfit4", "Outfit5", "None", "Reaction1"}},
        {NamesOf<profile::FartType>(),
         {"Fart1", "Fart2", "Fart3", "Fart4", "Fart5", "Fart6", "Fart7", "Fart8"}},
        {NamesOf<profile::StealthFartType>(),
         {"StealthFart1", "StealthFart2", "StealthFart3", "StealthFart4", "StealthFart5",
          "StealthFart6"}},
        {NamesOf<profile::SpecialItemType>(),
         {"SpecialItem1", "SpecialItem2", "SpecialItem3", "SpecialItem4", "SpecialItem5",
          "SpecialItem6"}},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // enumeration that differs.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(EnumNames, ParsingIsExactAndOutOfRangeValuesHaveNoName) {
    EXPECT_EQ(ParseEnum<GameData::Vehicles>("Porche"), GameData::Vehicles::Porche);
    EXPECT_EQ(ParseEnum<profile::CharacterType>("Unknown"), profile::CharacterType::Unknown);
    EXPECT_FALSE(ParseEnum<GameData::Vehicles>("taxi"));  // button texts must match exactly
    EXPECT_FALSE(ParseEnum<Sidewalks>(""));
    // Sidewalks has 11 members, None at 0 to Taksa at 10, so 11 is the first value past the end.
    // The -1 below tries the other side of the range.
    EXPECT_EQ(EnumName(static_cast<Sidewalks>(11)), "");
    EXPECT_EQ(EnumName(static_cast<GameType>(-1)), "");
    EXPECT_EQ(EnumNameList<GameType>(), "Record or Levels");
}

}  // namespace
