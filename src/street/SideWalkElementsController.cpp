/*
 * Sends pooled walkers across the pavement at intervals and startles those near the character.
 * Awake resets the shared state and looks up the task; the pool is built only after that and the
 * location are ready, since its weights and positions come from them. A timer then draws records
 * into the walking list, and Update tests a walker for a catch before moving it. The lists, the
 * task and the reaction flag live in StreetGame's state, where the routines and Update meet; one
 * running reaction halts all the walking.
 */
#include "street/SideWalkElementsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/MoveTowards.h"
#include "street/MoverPool.h"
#include "street/VehicleController.h"

namespace {

// The comma expression registers the check during static initialisation; the constant exists only
// to make that happen.
const bool kReadinessAdded =
    (StreetReadiness::Add("SideWalkElementsController",
                          [] { return SideWalkElementsController::initializing(); }),
     true);

constexpr const char* kTag = "SideWalkElementsController";

const char* AnimationName(SideWalkElementsController::SideWalkAnim anim) {
    return anim == SideWalkElementsController::SideWalkAnim::idle ? "idle" : "react";
}

// Kinds that shrug a fright off and walk on; every other kind leaves the street.
bool WalksOn(Sidewalks kind) {
    return kind == Sidewalks::Fenec || kind == Sidewalks::Pig || kind == Sidewalks::Roster;
}

// Records without data share the kind None, so a search by kind treats them as one.
Sidewalks KindOf(const SideWalkElementsController::Sidewalk& sidewalk) {
    return sidewalk.elementData() ? sidewalk.elementData()->sidewalk : Sidewalks::None;
}

// Searches inactive children too, and gives null for a component whose skeleton is not there, so
// callers need only one test.
render::SkeletonAnimation* SkeletonOf(const SideWalkElementsController::Sidewalk& sidewalk) {
    engine::GameObject* object = sidewalk.elementObject();
    auto* skeleton =
        object ? object->GetComponentInChildren<render::SkeletonAnimation>(true) : nullptr;
    return skeleton && skeleton->skeleton() ? skeleton : nullptr;
}

}  // namespace

void SideWalkElementsController::Awake() {
    initializing_ = true;
    // A reaction cut short by the end of the last game must not hold this pavement still.
    isReactionProccess = false;
    const render::Camera* camera = render::Camera::main();
    if (!camera) {
        engine::Log::Error(fmt::format("{} - no main camera: no pavement", kTag));
        return;
    }
    // Start does nothing unless this is set, because the walkers' start and end points depend on
    // the camera's width.
    hasCamera_ = true;
    screenOrthographicWidth = 2 * camera->HalfWidth();  // the whole visible width
    GameManager::SetSidewalksCaught(0);
    // These lists are static and can still hold the records of an earlier game.
    elements.clear();
    sidewalksStorage.clear();
    taskData.reset();
    StartRoutine(LookUpTask());
}

engine::Routine SideWalkElementsController::LookUpTask() {
    // The level's tasks are read only once the location has finished initializing.
    co_await engine::WaitUntil([] { return !LocationController::initializing(); });
    for (const auto& task : street::TasksOfTheLevelPlayed())
        if (task && task->taskType == Tasks::Sidewalk) taskData = task;  // the last one
    // Releases BuildPool, which waits for this flag before it reads the task.
    initializing_ = false;
}

void SideWalkElementsController::Start() {
    if (!hasCamera_) return;
    // Send-outs come at 3 s, 18 s, 33 s and so on. One that fires before the pool is built finds
    // an empty picker and is skipped.
    if (!isTutor)
        InvokeRepeating(
            "AddElementToLocation", [this] { AddElementToLocation(); }, kFirstSendOut,
            kSendOutPeriod);
    randomWeight = {};
    StartRoutine(BuildPool());
}

engine::Routine SideWalkElementsController::BuildPool() {
    // The task decides the weights, and the location builder places the character first.
    co_await engine::WaitUntil(
        [] { return !LocationController::initializing() && !initializing(); });
    const engine::Vec3 character = LocationController::positionMainCharacter;
    // A character at x = 2 gets a zone from 1 to 3.6, longer on the side the walkers leave by.
    CatchZoneStart = character - engine::Vec3{kCatchZoneLeft, 0, 0};
    CatchZoneEnd = character + engine::Vec3{kCatchZoneRight, 0, 0};

    const bool weighted = GameManager::GameType() == GameType::Levels && taskData;
    bool taskKindSeen = false;
    const float pavement = LocationController::sidewalkPositions;
    for (const auto& data : LocationController::sidewalkElementsData) {
        const street::PoolObject made = street::MakePoolObject(
            gameObject(), data ? data->elementTemplate : nullptr,
            data ? data->elementName : "Sidewalk", kTag, "a sidewalk element");
        // Half the element's own width is added so that it starts and ends wholly outside the
        // view: a view 10 wide and an element 1 wide give -5.5 and 5.5.
        const float half = screenOrthographicWidth * 0.5f + made.size.x * 0.5f;
        auto record =
            std::make_shared<Sidewalk>(engine::Vec3{-half, pavement, 0},
                                       engine::Vec3{half, pavement, 0}, data, made.object, false);
        sidewalksStorage.push_back(record);
        // From the first element of the task's kind on, the list weighs 1.2.
        taskKindSeen = taskKindSeen || (weighted && KindOf(*record) == taskData->sidewalk);
        randomWeight.AddEntry(record, taskKindSeen ? kTaskWeight : 1.0f);
    }
}

void SideWalkElementsController::AddElementToLocation() {
    // Only kinds whose task is not fulfilled yet; with none left, this send-out is skipped.
    const auto candidate = randomWeight.GetRandom(
        [](const SidewalkRef& record) { return !CheckCompletedTask(*record); });
    if (!candidate) return;
    // The draw settles only the kind. The first pooled record of that kind is the one sent out,
    // even if the draw hit a later one.
    const Sidewalks kind = KindOf(**candidate);
    const auto found = std::find_if(sidewalksStorage.begin(), sidewalksStorage.end(),
                                    [&](const SidewalkRef& r) { return KindOf(*r) == kind; });
    const SidewalkRef sidewalk = found != sidewalksStorage.end() ? *found : *candidate;
    engine::GameObject* instance = sidewalk->elementObject();
    if (!instance) return;

    instance->SetActive(true);
    // Clearing both flags lets the element be counted once and startled once on this new walk.
    sidewalk->caught = false;
    sidewalk->react = false;
    instance->transform.SetPosition(sidewalk->elementStart());
    if (render::SkeletonAnimation* skeleton = SkeletonOf(*sidewalk)) {
        skeleton->sortingLayerName = kSortingLayer;
        skeleton->sortingOrder = 0;
        skeleton->animation().Play(AnimationName(SideWalkAnim::idle));
    }
    // A record drawn while still walking starts again from the left. Listing it twice would move
    // it twice a frame.
    if (std::find(elements.begin(), elements.end(), sidewalk) == elements.end())
        elements.push_back(sidewalk);
    if (sidewalk->elementData())
        audio::Audio::Manager().PlaySound(sidewalk->elementData()->elementSound);
}

void SideWalkElementsController::Update() {
    if (elements.empty() || isTutor) return;
    // Retire erases from the walking list during this loop, so the loop runs over a copy, which
    // also keeps the records alive.
    const std::vector<SidewalkRef> pass = elements;
    for (const SidewalkRef& sidewalk : pass) {
        if (!sidewalk->elementObject()) continue;
        CatchSecondaryCharacters(sidewalk);
        // While a reaction runs, the pass ends here at the first walker that has an object, before
        // it moves, so the whole pavement stands still.
        if (isReactionProccess) return;
        UpdateVehiclePosition(sidewalk);
    }
}

void SideWalkElementsController::CatchSecondaryCharacters(const SidewalkRef& sidewalk) {
    engine::GameObject* instance = sidewalk ? sidewalk->elementObject() : nullptr;
    // A catch needs the pointer held down and a car on the road in the same frame.
    if (!instance || !FartController::_isPointerDown || !VehicleController::isCarOnRoad()) return;
    const float x = instance->transform.position().x;
    if (x < CatchZoneStart.x || x > CatchZoneEnd.x) return;
    if (taskData && KindOf(*sidewalk) == taskData->sidewalk && !sidewalk->caught) {
        // Set before the routine starts, because the count itself follows only after a delay and
        // the next frames would otherwise start it again.
        sidewalk->caught = true;
        StartRoutine(IncrementTask(Tasks::Sidewalk));
    }
    if (!sidewalk->react) {
        sidewalk->react = true;
        StartRoutine(CatchSideWalkReaction(sidewalk));
    }
}

// The record is taken by value so that the routine shares ownership of it while it is suspended.
engine::Routine SideWalkElementsController::CatchSideWalkReaction(SidewalkRef sidewalk) {
    if (!sidewalk->elementObject()) co_return;
    isReactionProccess = true;
    render::SkeletonAnimation* skeleton = SkeletonOf(*sidewalk);
    // With no animation to wait for, the pavement is released at once and the element walks on,
    // whatever its kind.
    if (!skeleton) {
        isReactionProccess = false;
        co_await engine::NextFrame();
        co_return;
    }
    const auto reaction = skeleton->animation().Play(AnimationName(SideWalkAnim::react), 1);
    // Ends too if the element went away meanwhile, so the pavement never stays frozen. The
    // condition is named first: g++ 12 destroys the temporaries of a co_await twice.
    std::function<bool()> reacted = [reaction, sidewalk] {
        engine::GameObject* object = sidewalk->elementObject();
        return !reaction || reaction->isCompleted() || !object || !object->activeInHierarchy();
    };
    co_await engine::WaitUntil(reacted);
    if (WalksOn(KindOf(*sidewalk))) {
        // The skeleton is looked up again because the object may have gone during the wait.
        if (render::SkeletonAnimation* again = SkeletonOf(*sidewalk))
            again->animation().Play(AnimationName(SideWalkAnim::idle));
    } else {
        Retire(sidewalk);
    }
    isReactionProccess = false;
    co_await engine::NextFrame();
}

void SideWalkElementsController::UpdateVehiclePosition(const SidewalkRef& sidewalk) {
    engine::GameObject* instance = sidewalk->elementObject();
    if (!instance) return;
    const engine::Vec3 position = instance->transform.position();
    // Reaching the end is noticed on the frame after the last step, since this test comes before
    // the move.
    if (position.x >= sidewalk->elementEnd().x) {
        Retire(sidewalk);
        return;
    }
    // Speed is in world units per second: 2 over a frame of 0.02 s makes a step of 0.04.
    const float speed = sidewalk->elementData() ? sidewalk->elementData()->elementSpeed : 0.0f;
    instance->transform.SetPosition(
        street::MoveTowards(position, sidewalk->elementEnd(), speed * engine::Time::deltaTime));
}

// The record stays in the pool for a later send-out. The argument must not refer to an entry of
// the walking list itself, because erasing shifts those entries while they are compared with it;
// callers pass a copy's entry or a routine's own.
void SideWalkElementsController::Retire(const SidewalkRef& sidewalk) {
    if (engine::GameObject* instance = sidewalk->elementObject()) instance->SetActive(false);
    std::erase(elements, sidewalk);
}

engine::Routine SideWalkElementsController::IncrementTask(::Tasks) {
    co_await engine::WaitForSeconds(kCountDelay);
    // The count is read after the wait, so two catches whose delays overlap both add one.
    GameManager::SetSidewalksCaught(GameManager::SidewalksCaught() + 1);
}

// Without a task this is false for every record, so all kinds stay in the draw. With an objective
// of 3, the task's kind drops out once the count reaches 3.
bool SideWalkElementsController::CheckCompletedTask(const Sidewalk& sidewalk) {
    return taskData && taskData->sidewalk == KindOf(sidewalk) &&
           GameManager::SidewalksCaught() >= taskData->objective;
}

void SideWalkElementsController::OnDestroy() {
    // The static lists outlive this component, so its records and task are let go here.
    elements.clear();
    sidewalksStorage.clear();
    taskData.reset();
}
