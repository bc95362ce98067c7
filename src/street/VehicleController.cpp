/*
 * Runs the street's traffic: it builds a pool of movers from the location's data, sends them along
 * two lanes from left to right, and counts those caught for the level's tasks. Awake prepares the
 * state and starts BuildPool, Start sets the spawn timers, and Update moves the active movers and
 * checks them for a catch. A pool record stays in vehiclesStorage throughout, while vehicles lists
 * only those now on the road. The static queries read that list to tell whether a car gives cover
 * and for how long.
 */
#include "street/VehicleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/MoveTowards.h"
#include "street/MoverPool.h"

namespace {

const bool kReadinessAdded =
    (StreetReadiness::Add("VehicleController", [] { return VehicleController::initializing(); }),
     true);

constexpr const char* kTag = "VehicleController";
// Compared with a squared distance, so a mover retires within 0.00001 units of its end point.
constexpr float kRetireDistanceSquared = 1e-10f;
constexpr float kMinPeriod = 5, kMaxPeriod = 12;  // seconds between spawns of a lane

// Both the vehicle and the subsidiary kind must agree, and a task that names a sidewalk element
// never matches a road mover.
bool SameMover(const TaskData& task, const VehicleData& data) {
    return task.vehicle == data.vehicle && task.subsidiary == data.subsidiary &&
           task.sidewalk == Sidewalks::None;
}

// How far in from each edge of the view a car's centre must be for it to cover: some
// drawings reach further forward than back (or the other way), and the player must see at
// least half of the car.
constexpr float kCoverInset = 0.5f;

// Half the width of the stretch of road in which a car covers; none while no street with a
// camera runs.
float HalfView() {
    const VehicleController* owner = VehicleController::Owner();
    // A view 20 units wide gives 20 * 0.5 - 0.5 = 9.5. The clamp keeps a very narrow view from
    // yielding a negative half width.
    return owner ? std::max(0.0f, owner->screenOrthographicWidth * 0.5f - kCoverInset) : 0.0f;
}

// Subsidiaries use the road but give no cover, and an inactive object is one resting in the pool.
bool IsCar(const VehicleController::Vehicle& vehicle) {
    const engine::GameObject* object = vehicle.vehicleObject();
    return !vehicle.isSubsidiary() && object && object->activeInHierarchy();
}

// The stretch of game time (from now) over which this car covers, if it still will.
struct CoverStretch {
    float from = 0, to = 0;
};
std::optional<CoverStretch> StretchOf(const VehicleController::Vehicle& vehicle, float halfView) {
    if (!IsCar(vehicle) || !vehicle.data()) return std::nullopt;
    const float x = vehicle.vehicleObject()->transform.position().x;
    const float speed = vehicle.data()->vehicleSpeed;
    // Cars drive towards positive x, so one past the right limit will not cover again on this run.
    if (x > halfView) return std::nullopt;
    if (speed <= 0) {  // standing still: it covers while it stands in view, for ever
        if (x < -halfView) return std::nullopt;
        return CoverStretch{0, std::numeric_limits<float>::infinity()};
    }
    // With halfView 9.5, a car at x = -15.5 and speed 5 covers from 6 / 5 = 1.2 s to 25 / 5 = 5 s.
    // A car already in view has a negative start, which is clamped to 0, meaning now.
    return CoverStretch{std::max(0.0f, (-halfView - x) / speed), (halfView - x) / speed};
}

}  // namespace

// Judges by the centre of the car, with both limits included. StretchOf uses the same limits, so
// change the two together.
bool VehicleController::Covers(const Vehicle& vehicle) {
    if (!IsCar(vehicle)) return false;
    const float x = vehicle.vehicleObject()->transform.position().x;
    const float halfView = HalfView();
    return x >= -halfView && x <= halfView;
}

// The tutorial's car counts wherever it stands, until its destruction has been requested. Pool
// cars count only within the covering stretch.
bool VehicleController::isCarOnRoad() {
    if (tutorialCar && !tutorialCar->IsDestroyPending()) return true;
    return std::any_of(vehicles.begin(), vehicles.end(),
                       [](const VehicleRef& v) { return v && Covers(*v); });
}

float VehicleController::CoverSecondsLeft() {
    // Without cover at this moment the answer is 0, even if a car is about to enter the view.
    if (!isCarOnRoad()) return 0;
    // The tutorial's car stands until its step sends it away.
    if (tutorialCar && !tutorialCar->IsDestroyPending()) {
        return std::numeric_limits<float>::infinity();
    }
    const float halfView = HalfView();
    std::vector<CoverStretch> stretches;
    for (const VehicleRef& vehicle : vehicles) {
        if (!vehicle) continue;
        if (const auto stretch = StretchOf(*vehicle, halfView)) stretches.push_back(*stretch);
    }
    // The chain below stops at the first gap, which is only right if the stretches come in order
    // of their start.
    std::sort(stretches.begin(), stretches.end(),
              [](const CoverStretch& a, const CoverStretch& b) { return a.from < b.from; });
    // Chain the stretches that start before the cover so far has ended.
    float until = 0;
    for (const CoverStretch& stretch : stretches) {
        // Stretches 0 to 3, 2 to 5 and 6 to 8 give 5: the second extends the first, and the third
        // starts after a gap. One that starts exactly when the cover ends still joins.
        if (stretch.from > until) break;
        until = std::max(until, stretch.to);
    }
    return until;
}

bool VehicleController::CarComingOnLane(int lane) {
    const float halfView = HalfView();
    const auto& lanes = LocationController::vehiclePositionCoefficients;
    if (lanes.empty()) return false;
    // Lane 0 takes the first coefficient and any other lane the second. With a single coefficient,
    // both lanes share it. AddCarToLocation picks the height in the same way, so the comparison
    // below finds its cars.
    const float laneY = lanes[std::min<std::size_t>(lane == 0 ? 0 : 1, lanes.size() - 1)];
    return std::any_of(vehicles.begin(), vehicles.end(), [&](const VehicleRef& v) {
        if (!v || !IsCar(*v)) return false;
        const engine::Vec3 at = v->vehicleObject()->transform.position();
        // Only cars still left of the covering stretch count as coming. The tolerance absorbs
        // rounding in the height.
        return std::abs(at.y - laneY) < 0.01f && at.x < -halfView;
    });
}

void VehicleController::Awake() {
    owner_ = this;
    // Stays raised until BuildPool has filled the pool, since the readiness check reads it.
    initializing_ = true;
    const render::Camera* camera = render::Camera::main();
    if (!camera) {
        engine::Log::Error(fmt::format("{} - no main camera: no traffic", kTag));
        return;
    }
    hasCamera_ = true;
    screenOrthographicWidth = 2 * camera->HalfWidth();  // the whole visible width
    GameManager::SetVehiclesCaught(0);
    GameManager::SetSubsidiariesCaught(0);
    vehicles.clear();
    vehiclesStorage.clear();
    randomWeight = {};
    // Started after the lists and weights are emptied, so records from an earlier pool cannot mix
    // with the new ones.
    StartRoutine(BuildPool());
}

void VehicleController::Start() {
    // The tutorial gets no timed traffic, though its pool is still built by Awake.
    if (isTutor) return;
    // Drawn once per lane, so a lane keeps the same interval throughout. The different first
    // delays, 1 and 3 seconds, keep the lanes from starting together.
    firstLanePeriod_ = engine::Random::Range(kMinPeriod, kMaxPeriod);
    secondLanePeriod_ = engine::Random::Range(kMinPeriod, kMaxPeriod);
    InvokeRepeating(
        "AddCarToFirstLane", [this] { AddCarToFirstLane(); }, 1, firstLanePeriod_);
    InvokeRepeating(
        "AddCarToSecondLane", [this] { AddCarToSecondLane(); }, 3, secondLanePeriod_);
}

engine::Routine VehicleController::BuildPool() {
    co_await engine::WaitUntil([] { return !LocationController::initializing(); });
    vehicles.clear();
    const auto& movers = LocationController::vehicleData;
    vehiclesCount = static_cast<std::int32_t>(movers.size());
    for (const auto& task : street::TasksOfTheLevelPlayed())
        if (task && (task->taskType == Tasks::Vehicle || task->taskType == Tasks::Subsidiary))
            taskList.push_back(task);
    // Must follow the filling of taskList, because AddPoolRecord looks up the tasks to choose the
    // weight of a record.
    for (std::size_t index = 0; index < movers.size(); ++index) AddPoolRecord(index);
    initializing_ = false;
}

void VehicleController::AddPoolRecord(std::size_t index) {
    const AssetRef<VehicleData>& data = LocationController::vehicleData[index];
    const street::PoolObject made = street::MakePoolObject(
        gameObject(), data ? data->vehicleTemplate : nullptr, data ? data->vehicleName : "Vehicle",
        kTag, fmt::format("road mover {}", index));
    // A record without data is treated as a subsidiary, so it can never give cover.
    const bool isSubsidiary = !data || data->vehicle == GameData::Vehicles::None;
    auto record =
        std::make_shared<Vehicle>(0, street::kPoolPlace, engine::Vec3{50, 0, 0}, made.size.x,
                                  made.size.y, data, made.object, false, isSubsidiary);
    vehiclesStorage.push_back(record);
    // Only in the level game does a mover that a task asks for get the higher weight.
    const bool asked = data && GameManager::GameType() == GameType::Levels && TaskFor(*data);
    randomWeight.AddEntry(record, asked ? kTaskWeight : 1.0f);
}

// Returns the first match, as a pointer into a task held by taskList. The entries need no null
// check because BuildPool adds none that are null.
const TaskData* VehicleController::TaskFor(const VehicleData& data) const {
    for (const auto& task : taskList)
        if (SameMover(*task, data)) return task.get();
    return nullptr;
}

void VehicleController::AddCarToFirstLane() {
    StartRoutine(AddCarToLocation(0));
}

void VehicleController::AddCarToSecondLane() {
    StartRoutine(AddCarToLocation(1));
}

engine::Routine VehicleController::AddCarToLocation(int vehicleLane) {
    // Only movers that may come: none of the same kind on the road (all subsidiaries share
    // the kind None) and no fulfilled task of their own. With none left, this spawn is skipped.
    const auto drawn = randomWeight.GetRandom([this](const VehicleRef& candidate) {
        const auto kind = candidate->data() ? candidate->data()->vehicle : GameData::Vehicles::None;
        const bool kindOnRoad =
            std::any_of(vehicles.begin(), vehicles.end(), [&](const VehicleRef& v) {
                return (v->data() ? v->data()->vehicle : GameData::Vehicles::None) == kind;
            });
        return !kindOnRoad && !CheckCompletedTask(*candidate);
    });
    if (!drawn) co_return;
    // A copy of the shared pointer, which keeps the record alive across the wait further down.
    const VehicleRef vehicle = *drawn;
    engine::GameObject* instance = vehicle->vehicleObject();
    if (!instance) co_return;
    instance->SetActive(true);
    // The record is reused from run to run, so the mark must be cleared or the mover could be
    // caught only on its first run.
    vehicle->caught = false;

    // Half the mover plus half the view puts it just out of sight. A mover 4 wide in a view 20
    // wide starts at -12 and ends at 14, the extra 2 taking it well past the right edge.
    const float half = vehicle->width() * 0.5f + screenOrthographicWidth * 0.5f;
    const auto& lanes = LocationController::vehiclePositionCoefficients;
    const std::size_t lane = vehicleLane == 0 ? 0 : 1;
    const float laneY = lanes.empty() ? 0.0f : lanes[std::min(lane, lanes.size() - 1)];
    vehicle->start = {-half, laneY, 0};
    vehicle->end = {half + 2, laneY, 0};
    instance->transform.SetPosition(vehicle->start);

    if (auto* skeleton = instance->GetComponentInChildren<render::SkeletonAnimation>()) {
        skeleton->sortingLayerName = vehicleLane == 0 ? kSecondLaneLayer : kFirstLaneLayer;
        skeleton->sortingOrder = 0;
    }
    instance->transform.localScale =
        vehicleLane == 0 ? engine::Vec3{1, 1, 0} : engine::Vec3{0.85f, 0.85f, 0};
    // Added only once the mover is placed, so Update never moves it from the spot where its last
    // run ended.
    vehicles.push_back(vehicle);

    co_await engine::WaitForSeconds(0.01);
    if (vehicle->data()) {
        audio::AudioManager& sounds = audio::Audio::Manager();
        sounds.MarkPausable(sounds.PlaySound(vehicle->data()->vehicleSound));
    }
}

void VehicleController::Update() {
    if (vehicles.empty()) return;
    // Works on a copy because UpdateVehiclePosition erases arrived movers from vehicles, which
    // would invalidate the loop. The copied pointers also keep the records valid for the catch
    // check that follows.
    const std::vector<VehicleRef> pass = vehicles;
    for (const VehicleRef& vehicle : pass) {
        if (!vehicle->vehicleObject()) continue;
        UpdateVehiclePosition(*vehicle);
        catchVehicle(*vehicle);
    }
}

void VehicleController::UpdateVehiclePosition(Vehicle& vehicle) {
    engine::GameObject* instance = vehicle.vehicleObject();
    if (!instance) return;
    const engine::Vec3 position = instance->transform.position();
    if (street::SquaredDistance(position, vehicle.end) < kRetireDistanceSquared) {
        instance->SetActive(false);
        // Takes the mover off the road only. Its record stays in vehiclesStorage and in the
        // weighted draw, so it can come again.
        std::erase_if(vehicles, [&](const VehicleRef& v) { return v.get() == &vehicle; });
        return;
    }
    const float speed = vehicle.data() ? vehicle.data()->vehicleSpeed : 0.0f;
    instance->transform.SetPosition(
        street::MoveTowards(position, vehicle.end, speed * engine::Time::deltaTime));
}

void VehicleController::catchVehicle(Vehicle& vehicle) {
    // Catching needs the fart button held and some car giving cover. That car need not be the
    // mover being checked, so a subsidiary can be caught while another vehicle covers.
    if (!FartController::_isPointerDown || !isCarOnRoad() || taskList.empty()) return;
    if (!vehicle.data()) return;
    const VehicleData& data = *vehicle.data();
    for (const auto& task : taskList) {
        // One run counts for one task at most: after a match, the next turn of the loop leaves
        // here, and later frames leave before comparing anything.
        if (vehicle.caught) return;
        if (task->taskType == Tasks::Vehicle && task->vehicle == data.vehicle) {
            vehicle.caught = true;
            StartRoutine(IncrementTask(Tasks::Vehicle));
        } else if (task->taskType == Tasks::Subsidiary && task->subsidiary == data.subsidiary) {
            vehicle.caught = true;
            StartRoutine(IncrementTask(Tasks::Subsidiary));
        }
    }
}

engine::Routine VehicleController::IncrementTask(::Tasks task) {
    // The count rises only after this delay, so until then CheckCompletedTask still works with the
    // old number and the mover's kind may be drawn again.
    co_await engine::WaitForSeconds(kCountDelay);
    if (task == Tasks::Subsidiary) {
        GameManager::SetSubsidiariesCaught(GameManager::SubsidiariesCaught() + 1);
    } else if (task == Tasks::Vehicle) {
        GameManager::SetVehiclesCaught(GameManager::VehiclesCaught() + 1);
    }
}

// Compares the total caught for the task's type with the objective. With an objective of 3, the
// mover is left out of the draw from the third counted catch on. A mover without data or a
// matching task is never held back.
bool VehicleController::CheckCompletedTask(const Vehicle& vehicle) const {
    if (!vehicle.data()) return false;
    const TaskData* task = TaskFor(*vehicle.data());
    if (!task) return false;
    if (task->taskType == Tasks::Vehicle) return GameManager::VehiclesCaught() >= task->objective;
    if (task->taskType == Tasks::Subsidiary)
        return GameManager::SubsidiariesCaught() >= task->objective;
    return false;
}

void VehicleController::OnDestroy() {
    // Both lists live in the shared street state and outlast this component, so they are emptied
    // here to release its records.
    vehicles.clear();
    vehiclesStorage.clear();
}
