#pragma once

#include <cstdint>

#include "core/data/AssetRef.h"
#include "core/data/ColorGradient.h"
#include "core/data/PictureRef.h"
#include "core/profile/ProfileEnums.h"
#include "platform/render/Sprite.h"

// One special item: the colours it gives the fart effect. Entry i of the catalogue has type i.
struct SpecialItemData {
    profile::SpecialItemType specialItemType = profile::SpecialItemType::SpecialItem1;
    std::int32_t price = 0;
    std::int32_t level = 0;
    PictureRef image;
    ColorGradient color;

    profile::SpecialItemType SpecialItemType() const { return specialItemType; }
    std::int32_t Price() const { return price; }
    std::int32_t Level() const { return level; }
    const PictureRef& Image() const { return image; }
    const ColorGradient& Color() const { return color; }
};
