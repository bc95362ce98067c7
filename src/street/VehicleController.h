#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/TaskData.h"
#include "core/data/VehicleData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vec.h"
#include "street/PooledVehicle.h"
#include "street/RandomWeight.h"
#include "street/StreetGame.h"

// Runs the traffic on the two road lanes: one pooled instance per road mover of the location,
// brought onto the lanes on two steady rhythms, driven from just left of the view to beyond
// its right edge, and caught for the level's vehicle and subsidiary tasks while the fart
// button is held under cover. Subsidiary characters walking a lane are movers too, but never
// cover a fart.
class VehicleController : public engine::Component {
public:
    using Vehicle = PooledVehicle;
    using VehicleRef = std::shared_ptr<Vehicle>;

    static constexpr const char* kFirstLaneLayer = "First Layer Vehicles";
    static constexpr const char* kSecondLaneLayer = "Second Layer Vehicles";
    static constexpr float kTaskWeight = 2.2f;  // movers a task asks for come this much more often
    static constexpr float kCountDelay = 0.5f;  // game seconds from a catch to its count

    static inline std::int32_t& vehiclesCount = StreetGame::state.vehicleController.vehiclesCount;
    static inline std::vector<VehicleRef>& vehicles =
        StreetGame::state.vehicleController.vehicles;  // on the road, in spawn order
    static inline std::vector<VehicleRef>& vehiclesStorage =
        StreetGame::state.vehicleController.vehiclesStorage;  // the pool, in the location's order
    static inline bool& isTutor =
        StreetGame::state.vehicleController.isTutor;  // no mover comes by itself
    // The tutorial's own car while it is on the road (it is no pooled vehicle).
    static inline engine::Ref<engine::GameObject>& tutorialCar =
        StreetGame::state.vehicleController.tutorialCar;

    // True from the creation of the controller until the pool is built.
    static bool initializing() { return initializing_; }
    // The tutorial's car, or at least one active mover that is not a subsidiary standing in
    // view (at least half of it on screen): a fart goes unnoticed. A car still driving in
    // from the left edge, or already out past the right one, covers nothing: the player is
    // judged by what can be seen.
    static bool isCarOnRoad();
    // The one test of the rule above for one mover: a car whose centre is within the view.
    static bool Covers(const Vehicle& vehicle);
    // Seconds of game time until the cover seen now ends, counting the cars already on the
    // road (in view, or driving in and reaching the view before the cover ends); 0 without
    // cover. A car not yet spawned can only lengthen it.
    static float CoverSecondsLeft();
    // A car is driving in on this lane (0 or 1) and not yet in view.
    static bool CarComingOnLane(int lane);

    // The mover's own task is fulfilled already.
    bool CheckCompletedTask(const Vehicle& vehicle) const;

    float screenOrthographicWidth = 0;
    // The controller of the running street, or null.
    static const VehicleController* Owner() { return owner_.get(); }
    std::vector<AssetRef<TaskData>> taskList;  // the level's Vehicle and Subsidiary tasks
    RandomWeight<VehicleRef> randomWeight;

    // The two repeated methods; each starts one spawn on its lane.
    void AddCarToFirstLane();
    void AddCarToSecondLane();
    // The rhythms drawn for this game (seconds between spawns of each lane).
    float firstLanePeriod() const { return firstLanePeriod_; }
    float secondLanePeriod() const { return secondLanePeriod_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine BuildPool();
    void AddPoolRecord(std::size_t index);
    engine::Routine AddCarToLocation(int vehicleLane);
    static void UpdateVehiclePosition(Vehicle& vehicle);
    void catchVehicle(Vehicle& vehicle);
    static engine::Routine IncrementTask(::Tasks task);
    // The first task asking for exactly this mover, or null.
    const TaskData* TaskFor(const VehicleData& data) const;

    float firstLanePeriod_ = 0;
    float secondLanePeriod_ = 0;
    bool hasCamera_ = false;
    static inline bool& initializing_ = StreetGame::state.vehicleController.initializing;
    static inline engine::Ref<VehicleController>& owner_ =
        StreetGame::state.vehicleController.owner;  // the running street's traffic
};
