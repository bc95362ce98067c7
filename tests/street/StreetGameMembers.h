/*
 * Keeps a table of the street's static state in which each entry can plant a recognisable old
 * value and later tell whether it is still there. DirtyAll plants them all; after a new game has
 * been set up, Stale returns the names of those that survived, and an empty list means a full
 * reset. The values come from helpers that make one stale object, component or asset per type, so
 * planting and checking compare against the same thing. The macros write the two functions of an
 * entry from a single expression, which keeps them from drifting apart.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/LocationController.h"
#include "street/MainCharacterController.h"
#include "street/SideWalkElementsController.h"
#include "street/StealthFartController.h"
#include "street/StreetGame.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "support/FieldCount.h"

// Every member of the street's one state, reached through the name the game's code uses, with
// a value no fresh game holds: `dirty` leaves that value behind as a finished game would,
// `stale` tells whether it is still there.
namespace streetmembers {

using testsupport::FieldCount;

// GS_RAISED uses the same word as the enumerator and as the part of StreetGame::state it reaches
// into, so those spellings must match the state's own.
enum class Group {
    gameController,
    gamePoints,
    fartController,
    stealthFartController,
    locationController,
    mainCharacterController,
    vehicleController,
    sideWalkElementsController,
    subsidiaryCharactersController,
};

// Plain function pointers, so the lambdas behind them can capture nothing and must reach the state
// through static names. `name` points at a string literal and needs no owner.
struct Member {
    const char* name;
    Group group;
    void (*dirty)();
    bool (*stale)();
};

// A float holds this number exactly, so the checks can use plain equality.
constexpr float kStale = 4321.5f;
// Has a name because a braced list with commas would be split into several arguments by the
// macros.
const engine::Vec3 kStalePlace{4321, 4321, 4321};

// The stale objects are made once per run on a hidden object, whose components get no hooks.
// Handles are compared, not pointers: a handle stays what it was after its object is gone,
// and a new object never gets an old one's handle.
inline engine::GameObject& StaleHolder() {
    // Becomes empty when the object is destroyed, and the next call then makes a new holder.
    // StaleObject and StaleComponent each ask only once and keep the handle they got.
    static engine::Ref<engine::GameObject> holder;
    if (!holder) {
        holder = &engine::GameObject::Create("StaleOfTheLastGame");
        // Must come before any component is added; on an active object they would start to get
        // their hooks.
        holder->SetActive(false);
    }
    return *holder;
}
inline const engine::Ref<engine::GameObject>& StaleObject() {
    // Set on the first call and never renewed, so the value planted and the value looked for are
    // the same handle even when the object has gone in between.
    static const engine::Ref<engine::GameObject> object(&StaleHolder());
    return object;
}
// Each component type has its own handle, so members of the same type share one stale component.
template <class T>
const engine::Ref<T>& StaleComponent() {
    static const engine::Ref<T> component(&StaleHolder().AddComponent<T>());
    return component;
}
// Serves the types that can be made without arguments. The specialisations below cover the others
// and have to stand before the first use of StaleAsset for their type.
template <class T>
std::shared_ptr<T> MakeStale() {
    return std::make_shared<T>();
}
template <>
inline std::shared_ptr<engine::ObjectTemplate> MakeStale() {
    return std::make_shared<engine::ObjectTemplate>("StaleTemplate",
                                                    engine::ObjectTemplate::Builder{});
}
// Null data and a null object are enough, since the record is only ever compared by its pointer.
// It is not fit to be driven: a controller stepping through a list that still holds it would find
// no car behind it.
template <>
inline std::shared_ptr<PooledVehicle> MakeStale() {
    return std::make_shared<PooledVehicle>(0, engine::Vec3{}, engine::Vec3{}, 0.0f, 0.0f, nullptr,
                                           nullptr, false, false);
}
template <>
inline std::shared_ptr<PooledSidewalk> MakeStale() {
    return std::make_shared<PooledSidewalk>(engine::Vec3{}, engine::Vec3{}, nullptr, nullptr,
                                            false);
}
// The same instance is returned on every call, which makes pointer equality a sure sign. Members
// of one type share it, as both vehicle lists do, and each is still checked by itself.
template <class T>
const std::shared_ptr<T>& StaleAsset() {
    static const auto asset = MakeStale<T>();
    return asset;
}
// Only the objective marks the task as stale; the table's first entry looks for that number.
inline Task StaleTask() {
    Task task;
    task.objective = 4321;
    return task;
}
// Finds the stale asset by identity, wherever it stands in the list. An equal-looking object made
// by a new game does not count.
template <class T>
bool Holds(const std::vector<std::shared_ptr<T>>& list) {
    return std::find(list.begin(), list.end(), StaleAsset<T>()) != list.end();
}
// Needed for the lists of read-only assets, because a vector of pointers to const is a different
// type and does not convert to the one above.
template <class T>
bool Holds(const std::vector<std::shared_ptr<const T>>& list) {
    return std::find(list.begin(), list.end(), StaleAsset<T>()) != list.end();
}
// The one place a listener without captures can report to. All events share it, so it has to be
// cleared before each question.
inline bool& Heard() {
    static bool heard = false;
    return heard;
}
// An event cannot be asked who listens, so it is fired and the answer is whether the flag came up.
// Every other listener on it is called with true as well.
inline bool StillListening(ui::Event<bool>& event) {
    Heard() = false;
    event.Invoke(true);
    return Heard();
}
// Adds one more listener on each call; a single one left over is enough for StillListening to say
// yes.
inline void Listen(ui::Event<bool>& event) {
    event.AddListener([](bool) { Heard() = true; });
}

// clang-format off
#define GS_VALUE(group, name, value) \
    Member{#name, Group::group, [] { name = value; }, [] { return name == value; }}
// Plants true, so it suits only flags that are false in a fresh game. For a flag that starts as
// true, the check would report a leftover that is none.
#define GS_FLAG(group, name) GS_VALUE(group, name, true)
// `stale` is evaluated inside the two lambdas, so building the table creates no object; the first
// dirty or stale call does.
#define GS_REF(group, name, stale) \
    Member{#name, Group::group, [] { name = stale; }, [] { return name == stale; }}
#define GS_OBJECT(group, name) GS_REF(group, name, StaleObject())
#define GS_COMPONENT(group, name, type) GS_REF(group, name, StaleComponent<type>())
// `type` is given without const, also where the member points to a const asset; the pointers can
// still be compared.
#define GS_ASSET(group, name, type) \
    Member{#name, Group::group, [] { name = StaleAsset<type>(); }, \
           [] { return name == StaleAsset<type>(); }}
// Appends to whatever the list holds. A reset that only adds new entries, without clearing, is
// therefore found out.
#define GS_LIST(group, name, type) \
    Member{#name, Group::group, [] { name.push_back(StaleAsset<type>()); }, \
           [] { return Holds<type>(name); }}
// A flag the component raises itself and others only read.
#define GS_RAISED(group, name) \
    Member{"StreetGame::state." #group "." #name, Group::group, \
           [] { StreetGame::state.group.name = true; }, [] { return StreetGame::state.group.name; }}
// The event is not comparable like a value, so a listener takes the place of the stale value.
#define GS_EVENT(group, name) \
    Member{#name, Group::group, [] { Listen(name); }, [] { return StillListening(name); }}
// clang-format on

inline const std::vector<Member>& All() {
    // Built on the first call and then kept. A new field in the street's state needs a line here,
    // or nothing will notice when it outlives its game.
    static const std::vector<Member> members = {
        Member{"GameController::taskList", Group::gameController,
               [] { GameController::taskList.push_back(StaleTask()); },
               [] {
                   // Searches the whole list, so the old task is found even behind tasks that a
                   // new game has added.
                   return std::any_of(GameController::taskList.begin(),
                                      GameController::taskList.end(),
                                      [](const Task& t) { return t.objective == 4321; });
               }},
        GS_FLAG(gameController, GameController::isTutor),
        GS_FLAG(gameController, GameController::IsContinued),
        GS_EVENT(gameController, GameController::OnGameover),
        GS_RAISED(gameController, initializing),
        GS_RAISED(gameController, loadingScreenEnabled),
        Member{"GameController::lastResult", Group::gameController,
               [] { GameController::lastResult = GameResult{.points = 4321}; },
               [] {
                   // The result may be absent, so that is tested before its points are read; an
                   // absent result counts as reset.
                   return GameController::lastResult && GameController::lastResult->points == 4321;
               }},

        GS_VALUE(gamePoints, GamePoints::PointsGame, kStale),
        GS_VALUE(gamePoints, GamePoints::RecordPointsGame, kStale),
        GS_VALUE(gamePoints, GamePoints::LevelPointsGame, kStale),
        GS_VALUE(gamePoints, GamePoints::Difference, kStale),

        GS_VALUE(fartController, FartController::FartProgress, kStale),
        GS_FLAG(fartController, FartController::isFullFartBar),
        GS_VALUE(fartController, FartController::lossReason, LossReason::CaughtFarting),
        GS_FLAG(fartController, FartController::_isPointerDown),
        GS_FLAG(fartController, FartController::isTutor),

        GS_VALUE(stealthFartController, StealthFartController::ProgressStealth, kStale),
        GS_FLAG(stealthFartController, StealthFartController::_isPointerDown),
        GS_EVENT(stealthFartController, StealthFartController::OnStealthPressed),

        GS_ASSET(locationController, LocationController::locationData, LocationData),
        GS_VALUE(locationController, LocationController::locationName, std::string("StaleStreet")),
        GS_ASSET(locationController, LocationController::locationBackground,
                 engine::ObjectTemplate),
        GS_ASSET(locationController, LocationController::locationRoad, engine::ObjectTemplate),
        GS_ASSET(locationController, LocationController::locationSidewalk, engine::ObjectTemplate),
        GS_VALUE(locationController, LocationController::positionLocationBackground, kStalePlace),
        GS_VALUE(locationController, LocationController::positionLocationRoad, kStalePlace),
        GS_VALUE(locationController, LocationController::positionLocationSidewalk, kStalePlace),
        GS_VALUE(locationController, LocationController::positionMainCharacter, kStalePlace),
        GS_VALUE(locationController, LocationController::positionSubsidiaryCharacter, kStalePlace),
        GS_LIST(locationController, LocationController::vehicleData, VehicleData),
        Member{"LocationController::vehiclePositionCoefficients", Group::locationController,
               [] { LocationController::vehiclePositionCoefficients.push_back(kStale); },
               [] {
                   // Any number of copies counts as stale, so calling `dirty` twice does no harm.
                   return std::count(LocationController::vehiclePositionCoefficients.begin(),
                                     LocationController::vehiclePositionCoefficients.end(),
                                     kStale) > 0;
               }},
        GS_LIST(locationController, LocationController::sidewalkElementsData, SidewalkElementData),
        GS_VALUE(locationController, LocationController::sidewalkPositions, kStale),
        GS_RAISED(locationController, initializing),
        GS_OBJECT(locationController, StreetGame::state.locationController.builtBackground),
        GS_OBJECT(locationController, StreetGame::state.locationController.builtRoad),
        GS_OBJECT(locationController, StreetGame::state.locationController.builtSidewalk),

        GS_OBJECT(mainCharacterController, MainCharacterController::character),
        GS_COMPONENT(mainCharacterController, MainCharacterController::fartEffect,
                     render::ParticleSystem),
        GS_COMPONENT(mainCharacterController, MainCharacterController::stealthFartEffect,
                     render::ParticleSystem),
        GS_RAISED(mainCharacterController, initializing),

        GS_VALUE(vehicleController, VehicleController::vehiclesCount, 4321),
        GS_LIST(vehicleController, VehicleController::vehicles, PooledVehicle),
        GS_LIST(vehicleController, VehicleController::vehiclesStorage, PooledVehicle),
        GS_FLAG(vehicleController, VehicleController::isTutor),
        GS_RAISED(vehicleController, initializing),
        GS_COMPONENT(vehicleController, StreetGame::state.vehicleController.owner,
                     VehicleController),
        GS_OBJECT(vehicleController, VehicleController::tutorialCar),

        GS_LIST(sideWalkElementsController, SideWalkElementsController::elements, PooledSidewalk),
        GS_LIST(sideWalkElementsController, SideWalkElementsController::sidewalksStorage,
                PooledSidewalk),
        GS_VALUE(sideWalkElementsController, SideWalkElementsController::screenOrthographicWidth,
                 kStale),
        GS_VALUE(sideWalkElementsController, SideWalkElementsController::CatchZoneStart,
                 kStalePlace),
        GS_VALUE(sideWalkElementsController, SideWalkElementsController::CatchZoneEnd, kStalePlace),
        GS_ASSET(sideWalkElementsController, SideWalkElementsController::taskData, TaskData),
        GS_FLAG(sideWalkElementsController, SideWalkElementsController::isTutor),
        GS_FLAG(sideWalkElementsController, SideWalkElementsController::isReactionProccess),
        GS_RAISED(sideWalkElementsController, initializing),

        GS_OBJECT(subsidiaryCharactersController,
                  SubsidiaryCharactersController::subsidiaryCharacter),
        GS_FLAG(subsidiaryCharactersController, SubsidiaryCharactersController::isTutor),
        GS_RAISED(subsidiaryCharactersController, initializing),
    };
    return members;
}
#undef GS_VALUE
#undef GS_FLAG
#undef GS_REF
#undef GS_OBJECT
#undef GS_COMPONENT
#undef GS_ASSET
#undef GS_LIST
#undef GS_EVENT
#undef GS_RAISED

// Runs the entries in table order, and none depends on another. The first run also creates the
// hidden holder, so the engine must be able to create objects by then.
inline void DirtyAll() {
    for (const Member& member : All()) member.dirty();
}

// The names of the members that still hold the last game's value.
inline std::vector<std::string> Stale() {
    std::vector<std::string> names;
    // Goes through every entry instead of stopping at the first, so one failure lists all that was
    // forgotten. Asking fires the gameover and stealth events, so in the middle of a game their
    // real listeners would be called too.
    for (const Member& member : All()) {
        if (member.stale()) names.emplace_back(member.name);
    }
    return names;
}

}  // namespace streetmembers
