/*
 * Turns the cover state into badges, a button glow and lane arrows. Start sets the arrows' heights
 * once; after that Show runs every LateUpdate, picks one of three states and derives from it which
 * badge is active. The drain and the blink are updated only in the ending state.
 */
#include "street/CoverIndicator.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "services/ReducedMotion.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/VehicleController.h"

namespace {

constexpr float kCanvasHalfHeight = 540;  // the canvas is 1080 units high
constexpr float kArrowAboveLane = 0.7f;   // world units: about the middle of a car's height
constexpr std::uint8_t kBlinkDim = 120;

void Show(engine::GameObject* object, bool value) {
    // Calls SetActive only on a real change, as Show asks for the same states frame after frame.
    if (object && object->activeSelf() != value) object->SetActive(value);
}

}  // namespace

void CoverIndicator::Start() {
    PlaceArrows();
    Show();
}

// Each arrow stands at the height of its lane's cars, at the left edge where they come in.
void CoverIndicator::PlaceArrows() {
    const render::Camera* camera = render::Camera::main();
    const auto& lanes = LocationController::vehiclePositionCoefficients;
    if (!camera || camera->orthographicSize <= 0 || lanes.empty()) return;
    // Canvas units per world unit: an orthographic size of 5 gives 540 / 5 = 108, so a lane 1 unit
    // above the camera puts its arrow at (1 + 0.7) * 108 = 183.6.
    const float unitsPerWorld = kCanvasHalfHeight / camera->orthographicSize;
    for (std::size_t lane = 0; lane < carComing.size(); ++lane) {
        engine::GameObject* arrow = carComing[lane].get();
        if (!arrow) continue;
        // Arrows beyond the last lane use that lane's height.
        const float y = lanes[std::min(lane, lanes.size() - 1)] - camera->transform().position().y;
        arrow->transform.localPosition.y = (y + kArrowAboveLane) * unitsPerWorld;
    }
}

void CoverIndicator::Show() {
    const bool covered = FartController::isCovered();
    const float left = covered ? VehicleController::CoverSecondsLeft() : 0.0f;
    // Exactly kEndingSeconds left already counts as ending.
    shown_ = !covered ? Shown::NoCover : left > kEndingSeconds ? Shown::Covered : Shown::Ending;
    ::Show(lit.get(), shown_ == Shown::Covered);
    ::Show(ending.get(), shown_ == Shown::Ending);
    ::Show(unlit.get(), shown_ == Shown::NoCover);
    ::Show(buttonGlow.get(), covered);
    if (shown_ == Shown::Ending) {
        if (drain) drain->fillAmount = std::clamp(left / kEndingSeconds, 0.0f, 1.0f);
        blinkClock_ += engine::Time::deltaTime;
        // At 3 blinks a second a cycle lasts a third of a second, bright in its first half and dim
        // in its second.
        const bool dim =
            !ReducedMotion::On() && std::fmod(blinkClock_ * kBlinksPerSecond, 1.0f) >= 0.5f;
        if (auto* badge = ending ? ending->GetComponent<ui::Image>() : nullptr) {
            badge->color.a = dim ? kBlinkDim : 255;
        }
    } else {
        // Reset outside the ending state, so each ending starts its blink from the bright half.
        blinkClock_ = 0;
    }
    for (std::size_t lane = 0; lane < carComing.size(); ++lane) {
        ::Show(carComing[lane].get(), VehicleController::CarComingOnLane(static_cast<int>(lane)));
    }
}
