/*
 * Plays the street game by queueing pointer events on the two fart buttons. Each frame Update
 * refreshes the figures in stats, then lets one of three styles decide which button should be
 * down. All three hand that wish to Press, which settles the order between the buttons, and Hold
 * turns a change of state into events. The held flags carry the state from frame to frame, so a
 * wish that stays the same queues nothing.
 */
#include "street/AutoPlayer.h"

#include <algorithm>
#include <limits>

#include "core/AccessibilityOptions.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/EventSystem.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/StealthFartController.h"
#include "street/VehicleController.h"

bool AutoPlayer::IsCovered() {
    // The larger margin wins: at 60 frames a second three frames are 0.05 s, the same as the fixed
    // margin, while at 30 they are 0.1 s.
    const float margin = std::max(kCoverMargin, kCoverMarginFrames * engine::Time::deltaTime);
    return VehicleController::CoverSecondsLeft() > margin;
}

float AutoPlayer::VisibleCoverLeft() {
    return VehicleController::CoverSecondsLeft();
}

void AutoPlayer::Hold(engine::GameObject* button, int pointer, bool& held, bool hold) {
    // The flag changes only once events are queued. With no button or no screen position it stays
    // as it was, so the next frame tries again.
    if (held == hold || !button) return;
    engine::Vec2 centre;
    if (!ui::CanvasLayout::ScreenCentre(*button, render::Screen::viewport(), centre)) return;
    using Kind = ui::EventSystem::InputEvent::Kind;
    // One full tap serves both to start and to end, so it must be sent only when the state really
    // has to change.
    if (tapToToggle_) {
        ui::EventSystem::Queue({Kind::PointerDown, pointer, centre});
        ui::EventSystem::Queue({Kind::PointerUp, pointer, centre});
    } else {
        ui::EventSystem::Queue({hold ? Kind::PointerDown : Kind::PointerUp, pointer, centre});
    }
    held = hold;
}

void AutoPlayer::Start() {
    stats = {};
    tapToToggle_ = AccessibilityOptions::TapToToggle();
    // The style is read here only. Update goes by which helper exists, and with neither it plays
    // perfectly.
    if (style == Style::HumanLike) {
        // The person's own habits come from the game's seed, so a run can be repeated; the
        // game's sequence is only looked at, so a replay without this player plays the same.
        const auto seed = static_cast<std::uint32_t>(
            engine::Random::Peek() * static_cast<float>(std::numeric_limits<std::uint16_t>::max()));
        human_ = std::make_unique<HumanLikePlayer>(seed);
    } else if (style == Style::ScreenOnly) {
        screenOnly_ = std::make_unique<ScreenOnlyPlayer>();
    }
}

void AutoPlayer::Press(bool fart, bool stealth) {
    // A stealth change takes the whole call, with the fart button released first. After stealth
    // ends, the fart button is pressed on a later frame at the earliest.
    if (stealth != stealthHeld_) {
        Hold(fartButton.get(), kFartPointer, fartHeld_, false);
        Hold(stealthFartButton.get(), kStealthPointer, stealthHeld_, stealth);
        return;
    }
    if (stealthHeld_) return;
    Hold(fartButton.get(), kFartPointer, fartHeld_, fart);
}

void AutoPlayer::Update() {
    // Replaces what Hold noted with the buttons' real state. With a stale flag, a tap meant to end
    // a fart would start one.
    if (tapToToggle_) {
        fartHeld_ = FartController::_isPointerDown;
        stealthHeld_ = StealthFartController::_isPointerDown;
    }
    const bool playing = engine::Time::timeScale > 0 && !GameController::loadingScreenEnabled() &&
                         game && !game->lost() && !game->won();
    const auto* fart = fartButton ? fartButton->GetComponent<FartController>() : nullptr;
    // The fallback of 100 keeps the division below valid when the button is missing or has no
    // positive maximum.
    const float capacity = fart && fart->maxProgress > 0 ? fart->maxProgress : 100.0f;
    const float bar = FartController::FartProgress / capacity;
    if (!playing) {
        // Taken once, on the first frame that sees the loss, so later changes of the bar cannot
        // alter the result. A full bar at that moment counts as a burst.
        if (game && game->lost() && stats.playSeconds > 0 && !lossSeen_) {
            lossSeen_ = true;
            stats.burst = bar >= 1;
        }
        // Lets go of both buttons, so no press is held through a pause, a loading screen or the
        // end of the game.
        Press(false, false);
        return;
    }
    const float dt = engine::Time::deltaTime;
    stats.playSeconds += dt;
    if (VehicleController::isCarOnRoad()) stats.coveredSeconds += dt;
    if (FartController::_isPointerDown) stats.heldSeconds += dt;

    if (human_) {
        PlayLikeAPerson(bar);
    } else if (screenOnly_) {
        PlayFromTheScreen();
    } else {
        PlayPerfectly(bar, IsCovered());
    }
}

void AutoPlayer::PlayPerfectly(float bar, bool covered) {
    // The silent fart: when the pressure is high and nothing would cover a loud one.
    bool stealth = stealthHeld_;
    // Two thresholds keep the stealth fart from flickering on and off. With a capacity of 100 and
    // no cover it starts at 70, goes on at 50 and stops at 33; cover or an empty stealth charge
    // stops it sooner.
    if (!stealthHeld_) {
        stealth = !covered && bar >= kStealthAbove && StealthFartController::ProgressStealth > 0;
    } else if (covered || bar <= kPressAbove || StealthFartController::ProgressStealth <= 0) {
        stealth = false;
    }
    // Farting under cover only gains (points, catches, stealth charge), so it never waits.
    Press(covered, stealth);
}

void AutoPlayer::PlayLikeAPerson(float bar) {
    const auto* stealthButton =
        stealthFartButton ? stealthFartButton->GetComponent<StealthFartController>() : nullptr;
    const float stealthCapacity =
        stealthButton && stealthButton->maxProgress > 0 ? stealthButton->maxProgress : 100.0f;
    // Bar and charge are passed as fractions of their capacity, while the cover is in seconds.
    const HumanLikePlayer::Sight sight{VisibleCoverLeft(), bar,
                                       StealthFartController::ProgressStealth / stealthCapacity};
    const auto hands = human_->Next(sight, engine::Time::deltaTime);
    Press(hands.fart, hands.stealth);
}

namespace {

bool Drawn(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}
// A missing or hidden image reads as empty, since its fill cannot be seen on the screen.
float FillOf(const ui::Image* image) {
    return image && image->gameObject().activeInHierarchy() ? image->fillAmount : 0.0f;
}

}  // namespace

void AutoPlayer::PlayFromTheScreen() {
    using Badge = ScreenOnlyPlayer::Sight::Badge;
    ScreenOnlyPlayer::Sight sight;
    // The ending badge is tested first, so it wins if both are drawn.
    sight.badge = Drawn(screen.coverEnding.get()) ? Badge::Ending
                  : Drawn(screen.coverLit.get())  ? Badge::Covered
                                                  : Badge::NoCover;
    sight.drain = FillOf(screen.coverDrain.get());
    sight.bar = FillOf(screen.fartBar.get());
    sight.stealth = FillOf(screen.stealthBar.get());
    const auto hands = screenOnly_->Next(sight, engine::Time::deltaTime);
    Press(hands.fart, hands.stealth);
}
