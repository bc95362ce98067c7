/*
 * Drives the lesson of the uncovered fart from an empty bar to the noticed sequence. Start
 * prepares the scene and runs the message routine, which calls back into SetUpPending,
 * OnMessageDue and OnMessageRemoved in that order. Closing the message sets lessonShown_, and only
 * then can a held button make Update start OhMessage, which ends the step through StopStep.
 */
#include "tutorial/TutorialSecondStep.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/SoundManagerController.h"
#include "street/FartController.h"
#include "street/MainCharacterController.h"
#include "street/StealthFartController.h"
#include "street/SubsidiaryCharactersController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFlags.h"

namespace {
// Clicks during the sequence still add to the count, so it is set far below the 1 that Update
// tests for: 101 clicks would be needed to get back there.
constexpr int kNoticed = -100;  // the noticed sequence has started; it starts only once
}

bool TutorialSecondStep::InitStep() {
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    return RegisterHidden();
}

// Both bars are emptied again here because time can pass between registration and the step's turn.
void TutorialSecondStep::StartStep() {
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    SetActive(showObject, true);
}

void TutorialSecondStep::Start() {
    if (StandDownIfGoing()) return;
    ShowControls();
    FartController::isTutor = false;  // the bar fills by itself
    TutorialFlags::HoldStreetIdle();
    SetActive(tutorialMessage, false);
    SetActive(forceRemoveMessage, false);
    SetActive(fartArrow, false);
    SetActive(ohImage, false);
    SetActive(hidePointerDown, true);
    // The cast is needed because the template deduces one Step type from both the pointer and the
    // method, and this method belongs to the base class.
    AddOnClickListener(forceRemoveMessage, static_cast<TutorialMessageStep*>(this),
                       &TutorialMessageStep::ForciblyRemoveMessagePressed);
    AddOnClickListener(fartButton, this, &TutorialSecondStep::ClickCount);
    LookUpMessageAnimator();
    StartRoutine(WaitMessageAnimation());
}

bool TutorialSecondStep::SetUpPending() const {
    return SubsidiaryCharactersController::initializing();
}

float TutorialSecondStep::OnMessageDue() {
    SubsidiaryCharactersController::EnableOutlinable(true);
    SubsidiaryCharactersController::EnabledSubsidiary(true);
    // The returned half second is added to the wait, so the bystander is enabled before the
    // message appears.
    return kBystanderSeconds;
}

void TutorialSecondStep::OnMessageRemoved() {
    SubsidiaryCharactersController::EnableOutlinable(false);
    SetActive(fartArrow, true);
    SetEnable(fartButton, true);
    SetActive(hidePointerDown, false);
    lessonShown_ = true;
}

void TutorialSecondStep::Update() {
    FartController::FartProgress = std::min(FartController::FartProgress, kBarCap);
    if (!FartController::_isPointerDown) return;
    ReduceFartProgressBar();
    // A button still held from the first step waits for the lesson: the player reads what an
    // uncovered fart does before it happens.
    if (count >= 1 && lessonShown_) StartRoutine(OhMessage());
}

void TutorialSecondStep::ReduceFartProgressBar() {
    // Scaled by frame time, so the drain does not depend on the frame rate: a 0.02 s frame takes
    // 15 * 0.02 = 0.3.
    FartController::FartProgress -= kDrainPerSecond * engine::Time::deltaTime;
}

engine::Routine TutorialSecondStep::OhMessage() {
    SoundManagerController::FailureSound();
    count = kNoticed;
    SetActive(hidePointerDown, true);
    DestroyIfExists(fartArrow);
    co_await engine::WaitForSeconds(kNoticedSeconds);
    FartController::isTutor = true;  // the bar stops filling
    SetActive(ohImage, true);
    co_await engine::WaitForSeconds(kOhSeconds);
    StopStep();
}

void TutorialSecondStep::StopStep() {
    // Both the skip button and the end of OhMessage lead here; the second call must not advance
    // the tutorial again.
    if (!BeginStop()) return;
    engine::Log::Info("TutorialSecondStep - StopStep");
    MainCharacterController::StopFartEffect();
    TutorialController::Stop(id);
    DestroyStep();
}
