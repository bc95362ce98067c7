/*
 * Describes one goal of a level as content: what to catch, how many and the picture to show. The
 * three target fields start at None and taskType at Vehicle, so a record must set the kind and its
 * target together.
 */
#pragma once

#include <cstdint>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/PictureRef.h"
#include "platform/render/Sprite.h"

// One task of a level: catch `objective` movers or elements of one kind.
struct TaskData {
    std::int32_t levelId = 0;
    ::Tasks taskType = ::Tasks::Vehicle;
    GameData::Vehicles vehicle = GameData::Vehicles::None;
    ::Subsidiaries subsidiary = ::Subsidiaries::None;
    ::Sidewalks sidewalk = ::Sidewalks::None;
    std::int32_t objective = 0;
    PictureRef sprite;

    std::int32_t LevelId() const { return levelId; }
    ::Tasks TaskType() const { return taskType; }
    GameData::Vehicles Vehicle() const { return vehicle; }
    ::Subsidiaries Subsidiary() const { return subsidiary; }
    ::Sidewalks Sidewalk() const { return sidewalk; }
    std::int32_t TaskObjective() const { return objective; }
    const PictureRef& Sprite() const { return sprite; }
};
