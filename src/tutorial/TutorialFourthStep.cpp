/*
 * Runs the stealth lesson and then leaves the street scene. The message sequence keeps the stealth
 * button disabled until OnMessageRemoved, after which Update watches StealthFartController's
 * static bar; this code only sets and reads that bar and does not drain it. Both the spent bar and
 * the skip lead to StopStep, which starts LastMessage, and that routine loads the main menu.
 */
#include "tutorial/TutorialFourthStep.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/MainCharacterController.h"
#include "street/StealthFartController.h"
#include "street/SubsidiaryCharactersController.h"
#include "tutorial/TutorialFlags.h"

namespace {
constexpr int kEnded = -100;  // the step has ended; it ends only once
}

void TutorialFourthStep::StartStep() {
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = kStealthStart;
    SetActive(showObject, true);
}

void TutorialFourthStep::Start() {
    if (StandDownIfGoing()) return;
    ShowControls();
    FartController::isTutor = true;
    TutorialFlags::HoldStreetIdle();
    // StartStep has set this already, but TutorialSecondStep::InitStep zeroes the bar when such a
    // step wakes, which may come in between. Left at 0, the bar would pass the test against 5 in
    // the first Update and the step would end at once.
    StealthFartController::ProgressStealth = kStealthStart;
    SetActive(tutorialMessage, false);
    AddOnClickListener(forceRemoveMessage, static_cast<TutorialMessageStep*>(this),
                       &TutorialMessageStep::ForciblyRemoveMessagePressed);
    SetActive(forceRemoveMessage, false);
    SetActive(fartArrow, false);
    // Each click on either button takes one more frame's share from the fart bar, besides what
    // Update drains while a button is held: 20 / 60, about 0.33, at 60 frames a second.
    AddOnClickListener(fartButton, this, &TutorialFourthStep::ReduceFartProgressBar);
    AddOnClickListener(stealthFartButton, this, &TutorialFourthStep::ReduceFartProgressBar);
    SetEnable(stealthFartButton, false);
    SetActive(lastMessage, false);
    SetActive(hidePointerDown, true);
    SetActive(hidePointerDownStealth, true);
    LookUpMessageAnimator();
    StartRoutine(WaitMessageAnimation());
}

void TutorialFourthStep::OnMessageSequenceStart() {
    SubsidiaryCharactersController::EnableOutlinable(false);
    SubsidiaryCharactersController::EnabledSubsidiary(true);
}

void TutorialFourthStep::OnMessageShown() {
    SetActive(StealthFartOutLine, true);
}

void TutorialFourthStep::OnMessageRemoved() {
    SetEnable(fartButton, true);
    SetEnable(stealthFartButton, true);
    AddOnClickListener(stealthFartButton, this, &TutorialFourthStep::ClickCount);
    SetActive(hidePointerDown, false);
    SetActive(hidePointerDownStealth, false);
    SetActive(StealthFartOutLine, false);
    SetActive(fartArrow, true);
    FartController::isTutor = false;
}

void TutorialFourthStep::Update() {
    FartController::FartProgress = std::min(FartController::FartProgress, kBarCap);
    if (FartController::_isPointerDown) {
        ReduceFartProgressBar();
        ++count;
    }
    if (StealthFartController::_isPointerDown) ReduceFartProgressBar();
    // Starting from 50, the player has to spend 45 of the stealth bar to get here.
    if (StealthFartController::ProgressStealth <= kStealthSpentAt && count >= 0) {
        StopStep();
        count = kEnded;
    }
}

void TutorialFourthStep::ReduceFartProgressBar() {
    FartController::FartProgress -= kDrainPerSecond * engine::Time::deltaTime;
}

void TutorialFourthStep::StopStep() {
    if (!BeginStop()) return;
    engine::Log::Info("TutorialFourthStep - StopStep");
    SetActive(hidePointerDownStealth, true);
    FartController::isTutor = false;
    MainCharacterController::StopFartEffect();
    MainCharacterController::StopStealthFartEffect();
    // The step is not destroyed here as the other message steps are, because it still has to run
    // this routine.
    StartRoutine(LastMessage());
}

void TutorialFourthStep::OnSkipButtonPressed() {
    StopStep();
    // The step outlives its end by the closing message, so its skip button is switched off by
    // hand.
    SetEnable(skipStep, false);
}

engine::Routine TutorialFourthStep::LastMessage() {
    FartController::isTutor = true;
    DestroyIfExists(tutorialMessage);
    DestroyIfExists(StealthFartOutLine);
    DestroyIfExists(fartArrow);
    SetActive(lastMessage, true);
    co_await engine::WaitForSeconds(kLastMessageSeconds);
    // The flags are static and do not reset themselves with the scene, so they are lowered before
    // the load. The effects are stopped a second time in case one began during the three seconds.
    FartController::isTutor = false;
    GameController::isTutor = false;
    SubsidiaryCharactersController::isTutor = false;
    MainCharacterController::StopFartEffect();
    MainCharacterController::StopStealthFartEffect();
    engine::SceneManager::LoadScene(kMainMenuScene);
}
