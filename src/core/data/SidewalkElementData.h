#pragma once

#include <cstdint>
#include <string>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/PictureRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/Sprite.h"

// One sidewalk element: an animal or another pedestrian on the pavement.
struct SidewalkElementData {
    std::string elementName;
    ::Sidewalks sidewalk = ::Sidewalks::None;
    float elementSpeed = 0.0f;  // world units per second of game time
    std::string elementSound;
    std::int32_t elementLength = 0;
    AssetRef<engine::ObjectTemplate> elementTemplate;  // its box collider gives the width
    PictureRef sidewalkTaskImage;

    const std::string& ElementName() const { return elementName; }
    ::Sidewalks Sidewalk() const { return sidewalk; }
    float ElementSpeed() const { return elementSpeed; }
    const std::string& ElementSound() const { return elementSound; }
    std::int32_t ElementLength() const { return elementLength; }
    const AssetRef<engine::ObjectTemplate>& ElementTemplate() const { return elementTemplate; }
    const PictureRef& SidewalkTaskImage() const { return sidewalkTaskImage; }
};
