#include "street/AutoPlayer.h"

#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/EventSystem.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/StealthFartController.h"
#include "street/VehicleController.h"

bool AutoPlayer::IsCovered() {
    for (const auto& vehicle : VehicleController::vehicles) {
        if (!vehicle || vehicle->isSubsidiary() || !vehicle->data()) continue;
        const engine::GameObject* object = vehicle->vehicleObject();
        if (!object || !object->activeInHierarchy()) continue;
        const float left = vehicle->end.x - object->transform.position().x;
        if (left > vehicle->data()->vehicleSpeed * kCoverMargin) return true;
    }
    return false;
}

void AutoPlayer::Hold(engine::GameObject* button, int pointer, bool& held, bool hold) {
    if (held == hold || !button) return;
    engine::Vec2 centre;
    if (!ui::CanvasLayout::ScreenCentre(*button, render::Screen::viewport(), centre)) return;
    using Kind = ui::EventSystem::InputEvent::Kind;
    ui::EventSystem::Queue({hold ? Kind::PointerDown : Kind::PointerUp, pointer, centre});
    held = hold;
}

void AutoPlayer::Update() {
    const bool playing = engine::Time::timeScale > 0 && !GameController::loadingScreenEnabled() &&
                         game && !game->lost() && !game->won();
    if (!playing) {
        Hold(fartButton.get(), kFartPointer, fartHeld_, false);
        Hold(stealthFartButton.get(), kStealthPointer, stealthHeld_, false);
        return;
    }
    const auto* fart = fartButton ? fartButton->GetComponent<FartController>() : nullptr;
    const float capacity = fart && fart->maxProgress > 0 ? fart->maxProgress : 100.0f;
    const float bar = FartController::FartProgress / capacity;
    const bool covered = IsCovered();

    // The silent fart: when the pressure is high and nothing would cover a loud one.
    bool stealth = stealthHeld_;
    if (!stealthHeld_) {
        stealth = !covered && bar >= kStealthAbove && StealthFartController::ProgressStealth > 0;
    } else if (covered || bar <= kPressAbove || StealthFartController::ProgressStealth <= 0) {
        stealth = false;
    }
    if (stealth != stealthHeld_) {
        Hold(fartButton.get(), kFartPointer, fartHeld_, false);
        Hold(stealthFartButton.get(), kStealthPointer, stealthHeld_, stealth);
        return;
    }
    if (stealthHeld_) return;

    const bool hold = covered && (fartHeld_ ? bar > kReleaseAt : bar > kPressAbove);
    Hold(fartButton.get(), kFartPointer, fartHeld_, hold);
}
