/*
 * Declares the component that fills the location part of the street's shared state, together with
 * static accessors for reading it without an instance. Awake selects the record, InitializeLevel
 * publishes its values and BuildScenery consumes the templates and positions, so readers get this
 * game's values only after those steps. The initializing flag covers the middle step.
 */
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
#include "street/StreetGame.h"

// Picks the location of the selected chapter at the start of every game, checks it, publishes
// its parts for the other street actors and builds the scenery (background, road, pavement).
// The statics stay between games; each game overwrites what its checks accept.
class LocationController : public engine::Component {
public:
    // Prefixes the log and exception texts, and is also the name under which the readiness check
    // is registered.
    static constexpr const char* TAG = "LocationController";

    // Entry i is the location of chapter i (set by the scene builder).
    std::vector<AssetRef<LocationData>> locationsData;

    // A static reference, like the members below: assigning to it writes straight into
    // StreetGame::state and outlives the component. Awake sets it, or clears it when the chapter
    // has no entry, and an empty one makes Start do nothing.
    static inline AssetRef<LocationData>& locationData =
        StreetGame::state.locationController.locationData;
    // Keeps its previous value when the record's name is empty.
    static inline std::string& locationName = StreetGame::state.locationController.locationName;
    // The three templates are replaced one by one, so after an empty entry they can come from
    // different locations.
    static inline AssetRef<engine::ObjectTemplate>& locationBackground =
        StreetGame::state.locationController.locationBackground;
    static inline AssetRef<engine::ObjectTemplate>& locationRoad =
        StreetGame::state.locationController.locationRoad;
    static inline AssetRef<engine::ObjectTemplate>& locationSidewalk =
        StreetGame::state.locationController.locationSidewalk;
    // The three scenery positions change together or not at all, since they come from one list
    // that must hold exactly three.
    static inline engine::Vec3& positionLocationBackground =
        StreetGame::state.locationController.positionLocationBackground;
    static inline engine::Vec3& positionLocationRoad =
        StreetGame::state.locationController.positionLocationRoad;
    static inline engine::Vec3& positionLocationSidewalk =
        StreetGame::state.locationController.positionLocationSidewalk;
    // Both character positions come from a list of exactly two, main character first; any other
    // length leaves the pair unchanged.
    static inline engine::Vec3& positionMainCharacter =
        StreetGame::state.locationController.positionMainCharacter;
    static inline engine::Vec3& positionSubsidiaryCharacter =
        StreetGame::state.locationController.positionSubsidiaryCharacter;
    // Replaced as a whole; an empty list in the record is refused and the earlier vehicles stay.
    static inline std::vector<AssetRef<VehicleData>>& vehicleData =
        StreetGame::state.locationController.vehicleData;
    // Checked for emptiness only, so the number of lanes is whatever the record holds.
    static inline std::vector<float>& vehiclePositionCoefficients =
        StreetGame::state.locationController.vehiclePositionCoefficients;  // world y of each lane
    static inline std::vector<AssetRef<SidewalkElementData>>& sidewalkElementsData =
        StreetGame::state.locationController.sidewalkElementsData;
    // Taken over unchecked, unlike the lists above.
    static inline float& sidewalkPositions =
        StreetGame::state.locationController.sidewalkPositions;  // world y of the pavement line

    // True while the checks run.
    static bool initializing() { return initializing_; }

    // The accessors returning references expose the shared value itself, which the next game may
    // overwrite; copy it if it must last longer.
    static const std::string& GetLocationName() { return locationName; }
    static const AssetRef<LocationData>& GetLocationData() { return locationData; }
    static const AssetRef<engine::ObjectTemplate>& GetLocationRoad() { return locationRoad; }
    static const AssetRef<engine::ObjectTemplate>& GetLocationSidewalk() {
        return locationSidewalk;
    }
    // Returned by value, so the caller's position does not follow later changes.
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
    // Also null when the road had no template to build from.
    static engine::GameObject* BuiltRoad() { return builtRoad_.get(); }
    static engine::GameObject* BuiltSidewalk() { return builtSidewalk_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    // Holds all its checks before its single co_await, so no frame passes between the first
    // published value and the last.
    engine::Routine InitializeLevel();
    void CheckTemplates();
    // Must follow InitializeLevel, whose templates and positions it reads; it also needs a
    // non-empty locationData for the location type.
    void BuildScenery();

    static const AssetRef<engine::ObjectTemplate>& GetLocationBackground() {
        return locationBackground;
    }
    static engine::Vec3 GetPositionLocationBackground() { return positionLocationBackground; }
    static engine::Vec3 GetPositionLocationRoad() { return positionLocationRoad; }
    static engine::Vec3 GetPositionLocationSidewalk() { return positionLocationSidewalk; }

    // Raised before the first check and lowered after the last assignment in InitializeLevel. The
    // readiness check registered in the source file reads it through initializing().
    static inline bool& initializing_ = StreetGame::state.locationController.initializing;
    // The three scenery references are assigned together in BuildScenery, which overwrites the
    // earlier game's entries even with null. When Start finds no location they are left as they
    // were.
    static inline engine::Ref<engine::GameObject>& builtBackground_ =
        StreetGame::state.locationController.builtBackground;
    static inline engine::Ref<engine::GameObject>& builtRoad_ =
        StreetGame::state.locationController.builtRoad;
    static inline engine::Ref<engine::GameObject>& builtSidewalk_ =
        StreetGame::state.locationController.builtSidewalk;
};
