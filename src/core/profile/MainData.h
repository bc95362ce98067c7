/*
 * Gathers the player's lasting state in one value that ProfileJson stores as a single JSON object.
 * A field is stored only if Fields<MainData> lists it, so a new field needs an entry there too.
 * The lists start empty; ProfileDefaults::CompleteShortLists tops up those that have too few
 * entries but leaves an empty one here empty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "core/data/GameEnums.h"
#include "core/profile/Chapter.h"
#include "core/profile/Character.h"
#include "core/profile/FartEffect.h"
#include "core/profile/ProfileEnums.h"
#include "core/profile/SpecialItem.h"
#include "core/profile/StealthFartEffect.h"

namespace profile {

// Progress, selection, characters, items, coins and experience (key "MainData").
struct MainData {
    std::vector<Chapter> chapters;
    // When read, a value below 0, or not below the larger of 5 and the chapter count, becomes 0.
    std::int32_t selectedChapter = 0;
    std::int32_t selectedLevel = 0;
    ::GameType gameType = ::GameType::Record;
    std::int32_t sidewalksCaught = 0;
    std::int32_t subsidiariesCaught = 0;
    std::int32_t vehiclesCaught = 0;
    AssetRef<ChapterData> chapterData;  // stored as the chapter's asset name
    std::string tasksObjectivesAchieved;
    std::string sceneToLoad;
    CharacterType selectedCharacter = CharacterType::Lily;
    std::vector<Character> characters;
    std::vector<FartEffect> fartEffects;
    std::vector<StealthFartEffect> stealthFartEffects;
    std::vector<SpecialItem> specialItems;
    std::int32_t chapterPage = 0;
    std::int32_t scores = 0;
    std::int32_t coins = 0;
    std::int32_t level = 0;  // read as 1 while 0
    std::int32_t experience = 0;
    std::string openedLevel;

    friend bool operator==(const MainData&, const MainData&) = default;
};

}  // namespace profile
