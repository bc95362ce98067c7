#pragma once

#include <cstdint>
#include <string>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/PictureRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/Sprite.h"

// One road mover: a vehicle, or (vehicle None) a subsidiary character walking a lane.
struct VehicleData {
    std::string vehicleName;
    GameData::Vehicles vehicle = GameData::Vehicles::None;
    ::Subsidiaries subsidiary = ::Subsidiaries::None;
    float vehicleSpeed = 0.0f;  // world units per second of game time
    std::string vehicleSound;
    std::int32_t vehicleLength = 0;
    AssetRef<engine::ObjectTemplate> vehicleTemplate;  // its box collider gives the size
    PictureRef vehicleTaskImage;
    ::LocationType locationType = ::LocationType::None;  // carried without an accessor
    ::VehicleType vehicleType = ::VehicleType::Sedan;

    const std::string& VehicleName() const { return vehicleName; }
    GameData::Vehicles Vehicle() const { return vehicle; }
    ::Subsidiaries Subsidiary() const { return subsidiary; }
    float VehicleSpeed() const { return vehicleSpeed; }
    const std::string& VehicleSound() const { return vehicleSound; }
    std::int32_t VehicleLength() const { return vehicleLength; }
    const AssetRef<engine::ObjectTemplate>& VehicleTemplate() const { return vehicleTemplate; }
    const PictureRef& VehicleTaskImage() const { return vehicleTaskImage; }
    ::VehicleType VehicleType() const { return vehicleType; }
};
