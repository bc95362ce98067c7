/*
 * Describes one outfit offered for a character, from its price to its pictures, as plain fields
 * read through const accessors. The pictures are lazy references, so holding many of these records
 * builds none of them until one is shown.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/data/AssetRef.h"
#include "core/data/PictureRef.h"
#include "core/profile/ProfileEnums.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/Sprite.h"

// One outfit of a character; its template is the character wearing it.
struct OutfitData {
    std::string outfitName;
    profile::OutfitType outfitType = profile::OutfitType::Outfit1;
    std::int32_t outfitPrice = 0;
    std::int32_t level = 0;  // player level needed to buy it
    AssetRef<engine::ObjectTemplate> outfitTemplate;
    // Null when content names no picture, as with the other two pictures below.
    PictureRef outfitImage;
    PictureRef outfitSelectedImage;
    PictureRef heroCard;

    const std::string& OutfitName() const { return outfitName; }
    profile::OutfitType OutfitType() const { return outfitType; }
    std::int32_t OutfitPrice() const { return outfitPrice; }
    std::int32_t Level() const { return level; }
    const AssetRef<engine::ObjectTemplate>& OutfitTemplate() const { return outfitTemplate; }
    const PictureRef& OutfitImage() const { return outfitImage; }
    const PictureRef& OutfitSelectedImage() const { return outfitSelectedImage; }
    const PictureRef& HeroCard() const { return heroCard; }
};
