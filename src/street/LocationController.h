#pragma once

#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/LocationData.h"
#include "core/data/SidewalkElementData.h"
#include "core/data/VehicleData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vec.h"

// Picks the location of the selected chapter at the start of every game, checks it, publishes
// its parts for the other street actors and builds the scenery (background, road, pavement).
// The statics stay between games; each game overwrites what its checks accept.
class LocationController : public engine::Component {
public:
    static constexpr const char* TAG = "LocationController";

    // Entry i is the location of chapter i (set by the scene builder).
    std::vector<AssetRef<LocationData>> locationsData;

    static inline AssetRef<LocationData> locationData;
    static inline std::string locationName;
    static inline AssetRef<engine::ObjectTemplate> locationBackground;
    static inline AssetRef<engine::ObjectTemplate> locationRoad;
    static inline AssetRef<engine::ObjectTemplate> locationSidewalk;
    static inline engine::Vec3 positionLocationBackground;
    static inline engine::Vec3 positionLocationRoad;
    static inline engine::Vec3 positionLocationSidewalk;
    static inline engine::Vec3 positionMainCharacter;
    static inline engine::Vec3 positionSubsidiaryCharacter;
    static inline std::vector<AssetRef<VehicleData>> vehicleData;
    static inline std::vector<float> vehiclePositionCoefficients;  // world y of each lane
    static inline std::vector<AssetRef<SidewalkElementData>> sidewalkElementsData;
    static inline float sidewalkPositions = 0;  // world y of the pavement line

    // True while the checks run.
    static bool initializing() { return initializing_; }

    static const std::string& GetLocationName() { return locationName; }
    static const AssetRef<LocationData>& GetLocationData() { return locationData; }
    static const AssetRef<engine::ObjectTemplate>& GetLocationRoad() { return locationRoad; }
    static const AssetRef<engine::ObjectTemplate>& GetLocationSidewalk() {
        return locationSidewalk;
    }
    static engine::Vec3 GetPositionMainCharacter() { return positionMainCharacter; }
    static engine::Vec3 GetPositionSubsidiaryCharacter() { return positionSubsidiaryCharacter; }
    static const std::vector<AssetRef<VehicleData>>& GetVehicleData() { return vehicleData; }
    static const std::vector<float>& GetVehiclePositionCoefficients() {
        return vehiclePositionCoefficients;
    }
    static const std::vector<AssetRef<SidewalkElementData>>& GetsSidewalkElementsData() {
        return sidewalkElementsData;
    }
    static float GetsSidewalkPosition() { return sidewalkPositions; }

    // The scenery built by this game's controller; null once it is gone.
    static engine::GameObject* BuiltBackground() { return builtBackground_.get(); }
    static engine::GameObject* BuiltRoad() { return builtRoad_.get(); }
    static engine::GameObject* BuiltSidewalk() { return builtSidewalk_.get(); }

    // As at launch.
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine InitializeLevel();
    void CheckTemplates();
    void BuildScenery();

    static const AssetRef<engine::ObjectTemplate>& GetLocationBackground() {
        return locationBackground;
    }
    static engine::Vec3 GetPositionLocationBackground() { return positionLocationBackground; }
    static engine::Vec3 GetPositionLocationRoad() { return positionLocationRoad; }
    static engine::Vec3 GetPositionLocationSidewalk() { return positionLocationSidewalk; }

    static inline bool initializing_ = false;
    static inline engine::Ref<engine::GameObject> builtBackground_;
    static inline engine::Ref<engine::GameObject> builtRoad_;
    static inline engine::Ref<engine::GameObject> builtSidewalk_;
};
