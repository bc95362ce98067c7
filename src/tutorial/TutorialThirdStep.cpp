/*
 * Plays the covered-fart lesson around one scripted car. Start spawns it, and Update moves it each
 * frame while the message is still up; it halts at kStopX until FartPressed sets isContinue.
 * Reaching endPos sets isEnd, and the following Update turns that into StopStep. The bar is frozen
 * through FartController::isTutor until the message closes, then fills again and drains while the
 * button is held.
 */
#include "tutorial/TutorialThirdStep.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Drawable.h"
#include "street/FartController.h"
#include "street/MainCharacterController.h"
#include "street/MoveTowards.h"
#include "street/StealthFartController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFlags.h"

void TutorialThirdStep::StartStep() {
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    SetActive(showObject, true);
}

void TutorialThirdStep::Start() {
    if (StandDownIfGoing()) return;
    ShowControls();
    FartController::isTutor = true;
    TutorialFlags::HoldStreetIdle();
    SetActive(tutorialMessage, false);
    AddOnClickListener(forceRemoveMessage, static_cast<TutorialMessageStep*>(this),
                       &TutorialMessageStep::ForciblyRemoveMessagePressed);
    SetActive(forceRemoveMessage, false);
    AddOnClickListener(fartButton, this, &TutorialThirdStep::FartPressed);
    // The button stays disabled until OnMessageRemoved, so a click cannot release the car before
    // the message has closed.
    SetEnable(fartButton, false);
    SetActive(fartArrow, false);
    SetActive(hidePointerDown, true);
    AddCarToLocation(0);
    LookUpMessageAnimator();
    StartRoutine(WaitMessageAnimation());
}

// The bystander is enabled as soon as the sequence begins and without an outline, whereas the
// second step waits until its message is due and outlines it.
void TutorialThirdStep::OnMessageSequenceStart() {
    SubsidiaryCharactersController::EnableOutlinable(false);
    SubsidiaryCharactersController::EnabledSubsidiary(true);
}

void TutorialThirdStep::OnMessageRemoved() {
    SetEnable(fartButton, true);
    SetActive(hidePointerDown, false);
    SetActive(fartArrow, true);
    FartController::isTutor = false;  // the bar fills again
}

void TutorialThirdStep::AddCarToLocation(int vehicleLane) {
    // Without a template vehicleObject stays unset, so UpdateVehiclePosition returns early and
    // isEnd is never raised.
    if (!car) {
        engine::Log::Error("TutorialThirdStep - no car template; the step ends only by its skip");
        return;
    }
    engine::GameObject& instance = engine::GameObject::Instantiate(*car, startPos);
    vehicleObject = &instance;
    // The lesson is that a fart beside a car is covered: the fart button and its cover
    // badge must say so while this car is on the road.
    VehicleController::tutorialCar = &instance;
    // Lane 0 puts the car's drawables on the front layer. The order within that layer is reset
    // only on the car's own drawable; the loop changes just the layer name.
    if (vehicleLane == 0) {
        if (auto* own = instance.GetComponent<render::Drawable>()) {
            own->sortingLayerName = kFrontLaneLayer;
            own->sortingOrder = 0;
        }
        for (auto* drawable : instance.GetComponentsInChildren<render::Drawable>(true)) {
            drawable->sortingLayerName = kFrontLaneLayer;
        }
    }
    audio::Audio::Manager().PlaySound(kCarSound);
}

// The first press sends the car on and repeats its sound, which already played at the spawn. Later
// presses are silent.
void TutorialThirdStep::FartPressed() {
    isContinue = true;
    if (isPlaySoundAgain) return;
    isPlaySoundAgain = true;
    audio::Audio::Manager().PlaySound(kCarSound);
}

void TutorialThirdStep::Update() {
    // Handled at the top of the next frame, so the step is not stopped from inside the movement
    // code that found the car at its end.
    if (isEnd) {
        StopStep();
        isEnd = false;
    }
    FartController::FartProgress = std::min(FartController::FartProgress, kBarCap);
    if (FartController::_isPointerDown) ReduceFartProgressBar();
    UpdateVehiclePosition(vehicleObject);
}

void TutorialThirdStep::ReduceFartProgressBar() {
    FartController::FartProgress -= kDrainPerSecond * engine::Time::deltaTime;
}

void TutorialThirdStep::UpdateVehiclePosition(const engine::Ref<engine::GameObject>& vehicle) {
    // Destruction is not immediate, so the car can still be reached after Destroy; this check
    // keeps it from being moved or destroyed again on a later frame.
    if (!vehicle || vehicle->IsDestroyPending()) return;
    const engine::Vec3 position = vehicle->transform.position();
    if (position.x >= endPos.x) {
        isEnd = true;
        engine::GameObject::Destroy(vehicle.get());
    }
    // The car waits only if it is at or past kStopX with no press yet. If the press comes earlier,
    // isContinue is already true and the car drives through without stopping.
    const bool waiting = position.x >= kStopX && !isContinue;
    const float speed = waiting ? 0.0f : kCarSpeed;
    vehicle->transform.SetPosition(
        street::MoveTowards(position, endPos, speed * engine::Time::deltaTime));
}

void TutorialThirdStep::StopStep() {
    if (!BeginStop()) return;
    engine::Log::Info("TutorialThirdStep - StopStep");
    // The button may still be held when the car leaves. The flag is cleared before
    // TutorialController::Stop starts the next step, so that step does not begin with a press left
    // over from this one.
    FartController::_isPointerDown = false;
    MainCharacterController::StopFartEffect();
    TutorialController::Stop(id);
    // Needed when the step is skipped while the car is still on the road; on the normal path its
    // destruction has already been requested.
    DestroyIfExists(vehicleObject);
    DestroyStep();
}
