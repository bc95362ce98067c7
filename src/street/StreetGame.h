#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/LocationData.h"
#include "core/data/SidewalkElementData.h"
#include "core/data/TaskData.h"
#include "core/data/VehicleData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Vec.h"
#include "platform/ui/Event.h"
#include "street/GameResult.h"
#include "street/LossReason.h"
#include "street/PooledSidewalk.h"
#include "street/PooledVehicle.h"
#include "street/Task.h"

class VehicleController;
namespace render {
class ParticleSystem;
}

// Everything one street game shares between its components, in one place. The components
// keep their own names for these values (FartController::FartProgress, VehicleController::
// vehicles, ...) as references into `state`. Every member starts at its launch value, and
// Reset() puts the whole state back at once, so a value added here can never be missed by
// the reset.
class StreetGame {
public:
    struct GameControllerState {
        std::vector<Task> taskList;
        bool isTutor = false;
        bool IsContinued = false;
        ui::Event<bool> OnGameover;
        bool initializing = false;
        bool loadingScreenEnabled = false;
        std::optional<GameResult> lastResult;
    };

    struct GamePointsState {
        float PointsGame = 0;
        float RecordPointsGame = 0;
        float LevelPointsGame = 0;
        float Difference = 0;
    };

    struct FartControllerState {
        float FartProgress = 0;
        bool isFullFartBar = false;
        LossReason lossReason = LossReason::None;  // what raised isFullFartBar last
        bool _isPointerDown = false;
        bool isTutor = false;
    };

    struct StealthFartControllerState {
        float ProgressStealth = 0;
        bool _isPointerDown = false;
        ui::Event<bool> OnStealthPressed;
    };

    struct LocationControllerState {
        AssetRef<LocationData> locationData;
        std::string locationName;
        AssetRef<engine::ObjectTemplate> locationBackground;
        AssetRef<engine::ObjectTemplate> locationRoad;
        AssetRef<engine::ObjectTemplate> locationSidewalk;
        engine::Vec3 positionLocationBackground;
        engine::Vec3 positionLocationRoad;
        engine::Vec3 positionLocationSidewalk;
        engine::Vec3 positionMainCharacter;
        engine::Vec3 positionSubsidiaryCharacter;
        std::vector<AssetRef<VehicleData>> vehicleData;
        std::vector<float> vehiclePositionCoefficients;
        std::vector<AssetRef<SidewalkElementData>> sidewalkElementsData;
        float sidewalkPositions = 0;
        bool initializing = false;
        engine::Ref<engine::GameObject> builtBackground;
        engine::Ref<engine::GameObject> builtRoad;
        engine::Ref<engine::GameObject> builtSidewalk;
    };

    struct MainCharacterControllerState {
        engine::Ref<engine::GameObject> character;
        engine::Ref<render::ParticleSystem> fartEffect;
        engine::Ref<render::ParticleSystem> stealthFartEffect;
        bool initializing = false;
    };

    struct VehicleControllerState {
        std::int32_t vehiclesCount = 0;
        std::vector<std::shared_ptr<PooledVehicle>> vehicles;
        std::vector<std::shared_ptr<PooledVehicle>> vehiclesStorage;
        bool isTutor = false;
        bool initializing = false;
        engine::Ref<VehicleController> owner;
        // A car the tutorial drives itself, outside the pool: it covers like any car.
        engine::Ref<engine::GameObject> tutorialCar;
    };

    struct SideWalkElementsControllerState {
        std::vector<std::shared_ptr<PooledSidewalk>> elements;
        std::vector<std::shared_ptr<PooledSidewalk>> sidewalksStorage;
        float screenOrthographicWidth = 0;
        engine::Vec3 CatchZoneStart;
        engine::Vec3 CatchZoneEnd;
        AssetRef<TaskData> taskData;
        bool isTutor = false;
        bool isReactionProccess = false;
        bool initializing = false;
    };

    struct SubsidiaryCharactersControllerState {
        engine::Ref<engine::GameObject> subsidiaryCharacter;
        bool isTutor = false;
        bool initializing = false;
    };

    struct State {
        GameControllerState gameController;
        GamePointsState gamePoints;
        FartControllerState fartController;
        StealthFartControllerState stealthFartController;
        LocationControllerState locationController;
        MainCharacterControllerState mainCharacterController;
        VehicleControllerState vehicleController;
        SideWalkElementsControllerState sideWalkElementsController;
        SubsidiaryCharactersControllerState subsidiaryCharactersController;
    };

    // The name of the street scene: leaving it ends its game.
    static constexpr const char* kSceneName = "RecordGameScene";

    static State state;

    // Every value back to launch. A new game, a restart and a next level all leave the street
    // scene, so they come here through SceneLeft; the test fixtures call it directly.
    static void Reset();
    // Called whenever a scene has been torn down, before the next one runs: the street's
    // state ends with the street scene. The menus' choices for the coming game (the isTutor
    // flags) are made after that and stay for it.
    static void SceneLeft(const std::string& sceneName);
};

inline StreetGame::State StreetGame::state;
