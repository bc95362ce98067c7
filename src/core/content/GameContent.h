#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/ChapterData.h"
#include "core/data/CharacterData.h"
#include "core/data/FartEffectData.h"
#include "core/data/LocationData.h"
#include "core/data/SpecialItemData.h"
#include "core/data/StealthFartEffectData.h"

// Every data asset of the game, read once at start-up. The scene builders hand these
// catalogues to the components that the authoring tool would have filled.
struct GameContent {
    std::vector<AssetRef<ChapterData>> chapters;      // chapter index = location order
    std::vector<AssetRef<LocationData>> locations;    // index = chapter index
    std::vector<AssetRef<CharacterData>> characters;  // index = character type
    std::vector<AssetRef<CharacterData>> opponentsWithReaction;
    std::vector<AssetRef<FartEffectData>> fartEffects;
    std::vector<AssetRef<StealthFartEffectData>> stealthFartEffects;
    std::vector<AssetRef<SpecialItemData>> specialItems;
    // The coins of the daily reward's days, first day first (rewards.json).
    std::vector<std::int32_t> dailyRewardCoins;

    static constexpr std::size_t kDailyRewardDays = 7;
};
