#pragma once

#include "tutorial/TutorialMessageStep.h"

// The first step teaches the fart button: the fart bar fills by itself (never past 80 here)
// and holding the button empties it. It ends when the bar is drained to 20 while the button
// is held after a click, whenever the bar is at 20 after two clicks, or at the sixth click.
class TutorialFirstStep : public TutorialMessageStep {
public:
    static constexpr float kBarCap = 80;
    static constexpr float kDrainPerSecond = 25;
    static constexpr float kDrainedAt = 20;
    static constexpr int kMostClicks = 5;

    bool InitStep() override { return RegisterHidden(); }
    void StartStep() override;
    void StopStep() override;
    void ReduceFartProgressBar();
    void ClickCount() { ++count; }

protected:
    void Start() override;
    void Update() override;
    void OnMessageRemoved() override;
};
