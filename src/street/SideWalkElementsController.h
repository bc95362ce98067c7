#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/SidewalkElementData.h"
#include "core/data/TaskData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vec.h"
#include "street/PooledSidewalk.h"
#include "street/RandomWeight.h"
#include "street/StreetGame.h"

// Runs the pavement: one pooled instance per sidewalk element of the location, one sent out
// every 15 s, walking left to right past the player's character. While a covered fart goes on,
// each element inside the catch zone at the character is startled once per walk; most then
// leave the street, and one of the kind the level's sidewalk task asks for counts.
class SideWalkElementsController : public engine::Component {
public:
    using Sidewalk = PooledSidewalk;
    using SidewalkRef = std::shared_ptr<Sidewalk>;

    // The names of the element's skeletal animations.
    enum class SideWalkAnim : std::int32_t { idle = 0, react = 1 };

    static constexpr const char* kSortingLayer = "Other Level Background Items";
    static constexpr float kFirstSendOut = 3;    // game seconds to the first element
    static constexpr float kSendOutPeriod = 15;  // game seconds between elements
    static constexpr float kCatchZoneLeft = 1;   // the zone reaches this far left of the character
    static constexpr float kCatchZoneRight = 1.6f;  // and this far right
    static constexpr float kTaskWeight = 1.2f;
    static constexpr float kCountDelay = 0.5f;

    static inline std::vector<SidewalkRef>& elements =
        StreetGame::state.sideWalkElementsController.elements;  // walking, in send-out order
    static inline std::vector<SidewalkRef>& sidewalksStorage =
        StreetGame::state.sideWalkElementsController
            .sidewalksStorage;  // the pool, in the location's order
    static inline float& screenOrthographicWidth =
        StreetGame::state.sideWalkElementsController.screenOrthographicWidth;
    static inline engine::Vec3& CatchZoneStart =
        StreetGame::state.sideWalkElementsController.CatchZoneStart;
    static inline engine::Vec3& CatchZoneEnd =
        StreetGame::state.sideWalkElementsController.CatchZoneEnd;
    static inline AssetRef<TaskData>& taskData =
        StreetGame::state.sideWalkElementsController
            .taskData;  // the level's sidewalk task, or null
    static inline bool& isTutor =
        StreetGame::state.sideWalkElementsController.isTutor;  // the pavement stands idle
    static inline bool& isReactionProccess =
        StreetGame::state.sideWalkElementsController.isReactionProccess;

    // True from the creation of the controller until the sidewalk task has been looked up.
    static bool initializing() { return initializing_; }

    // The element is of the sidewalk task's kind and the task is fulfilled.
    static bool CheckCompletedTask(const Sidewalk& sidewalk);

    RandomWeight<SidewalkRef> randomWeight;

    // The repeated method: sends one element onto the pavement.
    void AddElementToLocation();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LookUpTask();
    engine::Routine BuildPool();
    void CatchSecondaryCharacters(const SidewalkRef& sidewalk);
    static engine::Routine CatchSideWalkReaction(SidewalkRef sidewalk);
    static void UpdateVehiclePosition(const SidewalkRef& sidewalk);
    static engine::Routine IncrementTask(::Tasks task);
    static void Retire(const SidewalkRef& sidewalk);

    bool hasCamera_ = false;
    static inline bool& initializing_ = StreetGame::state.sideWalkElementsController.initializing;
};
