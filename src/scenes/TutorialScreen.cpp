/*
 * Turns the layout's tutorial overlay into four working steps. Wire finds the overlay's root, adds
 * the hold and the tap texts where they apply, then calls AddStep once for each step; AddStep
 * fills the fields the steps share, and Wire sets what a single step needs besides. IsTutorialGame
 * reads the selection from GameManager, so the game has to be selected before Wire runs.
 */
#include "scenes/TutorialScreen.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/AccessibilityOptions.h"
#include "core/GameManager.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/LayoutLookup.h"
#include "scenes/StreetScreen.h"
#include "tutorial/TutorialFirstStep.h"
#include "tutorial/TutorialFourthStep.h"
#include "tutorial/TutorialHold.h"
#include "tutorial/TutorialSecondStep.h"
#include "tutorial/TutorialThirdStep.h"

namespace scenes {

using engine::GameObject;

namespace {

// The tutorial car drives along the front lane of New York, from off screen on the left to
// off screen on the right (wider than the 16:9 view and its car).
constexpr float kFrontLaneY = -2.55f;
constexpr float kCarStartX = -13;
constexpr float kCarEndX = 13;

// Counted from 0, so this is the ninth entry, and a chapter needs at least nine levels to have it.
constexpr std::size_t kTutorialLevel = 8;

constexpr const char* kPauseButton = "PauseButton";
constexpr const char* kFartPanel = "FartPanel";
constexpr const char* kStealthFartPanel = "StealthFartPanel";

// The messages that tell the player to hold a button, and what they say instead when the
// buttons are tapped (the tap-to-toggle option).
constexpr std::pair<std::string_view, const char*> kTapMessages[] = {
    {"Tutorial.FirstStep", "Tutorial.FirstStepTap"},
    {"Tutorial.FourthStep", "Tutorial.FourthStepTap"},
};

// Inactive labels are included, so a message that is still hidden gets its new text as well. Only
// an exact match with a hold key is changed; the tap keys are not among the hold keys, so a second
// pass would change nothing.
void SayTapInsteadOfHold(GameObject& root) {
    for (ui::Label* label : root.GetComponentsInChildren<ui::Label>(/*includeInactive=*/true))
        for (const auto& [hold, tap] : kTapMessages)
            if (label->textKey() == hold) label->SetTextKey(tap);
}

// Adds one step component and fills what all four steps have in common; arrow is the one child
// path that varies. The result is null when the step's object is missing, so callers test it
// before they set more fields.
template <class Step>
Step* AddStep(const LayoutLookup& find, const std::string& path, std::int32_t id,
              const char* arrow) {
    GameObject* object = find.Object(path);
    if (!object) return nullptr;
    auto& step = object->AddComponent<Step>();
    step.id = id;
    step.showObject = object;
    step.tutorialMessage = find.Object(path + TutorialScreen::kMessage);
    step.forceRemoveMessage = find.Get<ui::Button>(path + TutorialScreen::kCloseMessage);
    step.fartArrow = find.Object(path + arrow);
    step.fartButton = find.Get<ui::Button>(StreetScreen::kFartButton);
    step.hidePointerDown = find.Object(path + TutorialScreen::kFartBlocker);
    step.controls = {find.Object(kPauseButton), find.Object(kFartPanel)};
    if (auto* skip = find.Get<ui::Button>(path + TutorialScreen::kSkip)) {
        // The listener holds a Ref, not the bare pointer, and tests it at each press, so a press
        // is ignored once the Ref no longer leads to a step.
        engine::Ref<Step> ref(&step);
        skip->onClick.AddListener([ref] {
            if (ref) ref->OnSkipButtonPressed();
        });
    }
    return &step;
}

}  // namespace

// The right selection alone is not enough: the level's data must exist and be marked HowToFart.
// The size test comes before the indexing, so in a chapter of eight levels or fewer index 8 is
// never read.
bool TutorialScreen::IsTutorialGame() {
    if (GameManager::GameType() != ::GameType::Levels || GameManager::SelectedChapter() != 0 ||
        GameManager::SelectedLevel() != kTutorialLevel) {
        return false;
    }
    const auto chapter = GameManager::Chapter();
    if (!chapter || chapter->levels.size() <= kTutorialLevel) return false;
    const auto& level = chapter->levels[kTutorialLevel];
    return level && level->tutorialType == ::TutorialType::HowToFart;
}

void TutorialScreen::Wire(const LayoutLookup& find) {
    GameObject* root = find.Object(kRoot);
    if (!root) return;
    // The hold is added in the tutorial game alone, whereas the texts and steps below are handled
    // in any game whose layout has the overlay.
    if (IsTutorialGame()) root->AddComponent<TutorialHold>();
    if (AccessibilityOptions::TapToToggle()) SayTapInsteadOfHold(*root);

    AddStep<TutorialFirstStep>(find, kFirstStep, 0, kFartArrow);

    if (auto* second = AddStep<TutorialSecondStep>(find, kSecondStep, 1, kFartArrow)) {
        second->ohImage = find.Object(std::string(kSecondStep) + kOh);
    }

    if (auto* third = AddStep<TutorialThirdStep>(find, kThirdStep, 2, kFartArrow)) {
        third->car = engine::AssetRegistry::Find<engine::ObjectTemplate>(kCarTemplate);
        third->startPos = {kCarStartX, kFrontLaneY, 0};
        third->endPos = {kCarEndX, kFrontLaneY, 0};
    }

    // The last step teaches the stealth fart: its arrow points at the stealth-fart button.
    if (auto* fourth = AddStep<TutorialFourthStep>(find, kFourthStep, 3, kStealthArrow)) {
        const std::string path = kFourthStep;
        fourth->stealthFartButton = find.Get<ui::Button>(StreetScreen::kStealthFartButton);
        fourth->lastMessage = find.Object(path + kLastMessage);
        fourth->hidePointerDownStealth = find.Object(path + kStealthBlocker);
        fourth->StealthFartOutLine = find.Object(path + kStealthHighlight);
        // AddStep has already put a listener on this same button; here the step also gets the
        // button itself.
        fourth->skipStep = find.Get<ui::Button>(path + kSkip);
        // AddStep has filled the list with the pause button and the fart panel, so the stealth
        // panel becomes the third entry.
        fourth->controls.push_back(find.Object(kStealthFartPanel));
    }
}

}  // namespace scenes
