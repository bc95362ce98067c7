/*
 * Holds the content of one street scene as plain values, with public fields to fill and const
 * accessors to read. The accessors for the lists and the name return references into the record,
 * so a caller must not keep one beyond the record's life. Some accessors carry the name of a type,
 * such as LocationType and VehicleData, which is why those types are written with a leading ::
 * inside the struct.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/SidewalkElementData.h"
#include "core/data/VehicleData.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Vec.h"

// One street location: its scenery, places, lanes and the actors that pass.
struct LocationData {
    std::string locationName;
    ::LocationType locationType = ::LocationType::None;
    std::vector<AssetRef<engine::ObjectTemplate>> locationTemplates;  // background, road, sidewalk
    // Keeps the order of locationTemplates, so an entry added or moved in one list needs the same
    // change in the other.
    std::vector<engine::Vec3> mainLocationElementsPositions;          // background, road, sidewalk
    std::vector<engine::Vec3> mainCharactersPosition;                 // player, bystander
    std::vector<AssetRef<::VehicleData>> vehicleData;
    // Indexed by lane, 0 or 1; starts empty, so check the size before indexing.
    std::vector<float> vehicleLanesCoefficients;  // world y of the first and second lane
    float sidewalkCoefficient = 0.0f;             // world y of the pavement line
    std::vector<AssetRef<SidewalkElementData>> sidewalkElementsData;

    const std::string& LocationName() const { return locationName; }
    ::LocationType LocationType() const { return locationType; }
    const std::vector<AssetRef<engine::ObjectTemplate>>& LocationTemplates() const {
        return locationTemplates;
    }
    const std::vector<engine::Vec3>& MainLocationElementsPositions() const {
        return mainLocationElementsPositions;
    }
    const std::vector<engine::Vec3>& MainCharactersPosition() const {
        return mainCharactersPosition;
    }
    const std::vector<AssetRef<::VehicleData>>& VehicleData() const { return vehicleData; }
    const std::vector<float>& VehicleLanesCoefficients() const { return vehicleLanesCoefficients; }
    float SidewalkCoefficient() const { return sidewalkCoefficient; }
    const std::vector<AssetRef<SidewalkElementData>>& SidewalkElementsData() const {
        return sidewalkElementsData;
    }
};
