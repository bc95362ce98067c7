#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialMessageStep.h"

// The fourth step teaches the stealth fart: the stealth bar starts at 50 and the step ends
// when it has been spent down to 5 (or by its skip). A closing message stays for 3 s, then
// the game returns to the main menu. The step stays registered: the stored step keeps its
// number until the main menu starts the tutorial again.
class TutorialFourthStep : public TutorialMessageStep {
public:
    static constexpr float kBarCap = 80;
    static constexpr float kDrainPerSecond = 20;
    static constexpr float kStealthStart = 50;
    static constexpr float kStealthSpentAt = 5;
    static constexpr float kLastMessageSeconds = 3;
    static constexpr const char* kMainMenuScene = "MainMenuScene";

    engine::Ref<ui::Button> stealthFartButton;
    engine::Ref<engine::GameObject> lastMessage;
    engine::Ref<engine::GameObject> hidePointerDownStealth;
    engine::Ref<engine::GameObject> StealthFartOutLine;
    engine::Ref<ui::Button> skipStep;

    bool InitStep() override { return RegisterHidden(); }
    void StartStep() override;
    void StopStep() override;
    void OnSkipButtonPressed() override;
    void ReduceFartProgressBar();
    void ClickCount() { ++count; }

protected:
    void Start() override;
    void Update() override;
    void OnMessageSequenceStart() override;
    void OnMessageShown() override;
    void OnMessageRemoved() override;

private:
    engine::Routine LastMessage();
};
