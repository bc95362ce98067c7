#pragma once

#include <cstdint>

#include "core/data/AssetRef.h"
#include "core/data/PictureRef.h"
#include "core/profile/ProfileEnums.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/Sprite.h"

// One entry of the fart-effect catalogue; entry i has type i.
struct FartEffectData {
    profile::FartType fartType = profile::FartType::Fart1;
    std::int32_t price = 0;
    std::int32_t level = 0;
    PictureRef image;
    AssetRef<engine::ObjectTemplate> effectTemplate;  // particles played at the fart point

    profile::FartType FartEffectType() const { return fartType; }
    std::int32_t Price() const { return price; }
    std::int32_t Level() const { return level; }
    const PictureRef& Image() const { return image; }
    const AssetRef<engine::ObjectTemplate>& EffectTemplate() const { return effectTemplate; }
};
