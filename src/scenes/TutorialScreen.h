#pragma once

namespace scenes {

class LayoutLookup;

// The tutorial's four steps in the street screen: the layout's "TutorialSteps" overlay gets a
// step component on each step object, wired to its message, arrow, blockers and skip button
// and to the street's fart and stealth-fart buttons. The game controller keeps the overlay
// on the tutorial level and removes it in every other game.
class TutorialScreen {
public:
    static constexpr const char* kRoot = "TutorialSteps";
    static constexpr const char* kFirstStep = "TutorialSteps/FirstStep";
    static constexpr const char* kSecondStep = "TutorialSteps/SecondStep";
    static constexpr const char* kThirdStep = "TutorialSteps/ThirdStep";
    static constexpr const char* kFourthStep = "TutorialSteps/FourthStep";
    // Below each step object.
    static constexpr const char* kMessage = "/Message";
    static constexpr const char* kCloseMessage = "/Message/Close";
    static constexpr const char* kFartArrow = "/FartArrow";
    static constexpr const char* kStealthArrow = "/StealthArrow";
    static constexpr const char* kFartBlocker = "/FartBlocker";
    static constexpr const char* kStealthBlocker = "/StealthBlocker";
    static constexpr const char* kStealthHighlight = "/StealthHighlight";
    static constexpr const char* kOh = "/Oh";
    static constexpr const char* kLastMessage = "/LastMessage";
    static constexpr const char* kSkip = "/Skip";

    static constexpr const char* kCarTemplate = "Vehicle.NewYork.Taxi";

    // Adds and wires the steps; the layout lookup names the street screen's root. In a
    // tutorial game the overlay also holds the street idle from its first moment
    // (TutorialHold), so a restarted tutorial resumes at its stored step with no traffic.
    static void Wire(const LayoutLookup& find);

    // The selected game is the tutorial level (the first chapter's level 8, HowToFart).
    static bool IsTutorialGame();
};

}  // namespace scenes
