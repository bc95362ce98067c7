#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/OutfitData.h"
#include "core/profile/ProfileEnums.h"
#include "platform/render/AnimatorController.h"

// A playable character, or a reacting character that stands beside the player in one location.
struct CharacterData {
    profile::CharacterType characterType = profile::CharacterType::Lily;
    std::string characterName;
    AssetRef<render::AnimatorController> animator;
    ::LocationType locationType = ::LocationType::None;  // where a reacting character stands
    std::vector<AssetRef<OutfitData>> outfits;           // indexed by outfit type
    std::int32_t level = 0;
    std::int32_t price = 0;

    profile::CharacterType CharacterType() const { return characterType; }
    const std::string& CharacterName() const { return characterName; }
    const AssetRef<render::AnimatorController>& Animator() const { return animator; }
    ::LocationType LocationType() const { return locationType; }
    const std::vector<AssetRef<OutfitData>>& Outfits() const { return outfits; }
    std::int32_t Level() const { return level; }
    std::int32_t Price() const { return price; }
};
