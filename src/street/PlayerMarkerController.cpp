#include "street/PlayerMarkerController.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnBounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/ReducedMotion.h"
#include "street/GameController.h"
#include "street/MainCharacterController.h"

void PlayerMarkerController::Start() {
    if (marker) {
        // It points at a figure in the street, which a right-to-left layout does not mirror:
        // neither are its tag and arrow, which the marker turns over itself.
        for (ui::RectTransform* place : marker->GetComponentsInChildren<ui::RectTransform>(true))
            place->followsReadingDirection = false;
        for (ui::Graphic* graphic : marker->GetComponentsInChildren<ui::Graphic>(true))
            graphics_.push_back({graphic, graphic->color});
        marker->SetActive(false);
    }
    if (arrow) arrowRestX_ = arrow->transform.localPosition.x;
    if (tag) tagRestX_ = tag->transform.localPosition.x;
}

void PlayerMarkerController::Update() {
    if (!marker) return;
    switch (phase_) {
        case Phase::Waiting:
            // Once the street is up and the character has stood in it for a frame: its
            // first frame is drawn in the outfit's setup pose, every part shown.
            if (GameController::loadingScreenEnabled() || !PlaceBesideCharacter()) return;
            if (!placedBefore_) {
                placedBefore_ = true;
                return;
            }
            phase_ = Phase::Showing;
            marker->SetActive(true);
            SetOpacity(1);
            return;
        case Phase::Showing: {
            shownFor_ += engine::Time::deltaTime;
            const float fading = shownFor_ - kShowSeconds;
            if (fading >= kFadeSeconds) {
                phase_ = Phase::Done;
                SetOpacity(0);
                marker->SetActive(false);
                return;
            }
            SetOpacity(fading > 0 ? 1 - fading / kFadeSeconds : 1);
            PlaceBesideCharacter();  // beside the figure as its pose changes
            if (arrow && !ReducedMotion::On()) {
                const float turn = 2 * std::numbers::pi_v<float> * shownFor_ / kBobSeconds;
                arrow->transform.localPosition.x =
                    side_ * (arrowRestX_ + kBobUnits * std::sin(turn));
            }
            return;
        }
        case Phase::Done:
            return;
    }
}

bool PlayerMarkerController::PlaceBesideCharacter() {
    const engine::GameObject* character = MainCharacterController::character.get();
    const render::Camera* camera = render::Camera::main();
    if (!character || !camera || camera->orthographicSize <= 0) return false;
    const auto drawn = render::DrawnBounds(*character);
    if (!drawn) return false;
    // The camera shows 2 x orthographicSize world units over the canvas's height, both
    // centred on the view.
    const float unitsPerWorld = ui::Canvas::kReferenceResolution.y / (2 * camera->orthographicSize);
    const engine::Vec2 eye = camera->transform().position().xy();
    side_ = character->transform.position().x <= eye.x ? 1.0f : -1.0f;
    const float tip = side_ > 0 ? drawn->max.x + kGapBeside : drawn->min.x - kGapBeside;
    const float height = drawn->min.y + kAboveFeet;
    marker->transform.localPosition = {(tip - eye.x) * unitsPerWorld,
                                       (height - eye.y) * unitsPerWorld, 0};
    if (arrow) {
        arrow->transform.localPosition.x = side_ * arrowRestX_;
        arrow->transform.localRotation = side_ > 0 ? -90.0f : 90.0f;  // its picture points down
    }
    if (tag) tag->transform.localPosition.x = side_ * tagRestX_;
    return true;
}

void PlayerMarkerController::SetOpacity(float value) {
    opacity_ = value;
    for (const Faded& faded : graphics_) {
        if (faded.graphic) faded.graphic->color = faded.color.WithAlpha(value);
    }
}
