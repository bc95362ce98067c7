/*
 * Runs a gallery of interface pieces, each optional and skipped when its field is null. Start
 * connects the click, toggle and dropdown listeners and launches the tween and the skeleton
 * routine, which then run on their own. Update handles what has to be refreshed each frame: the
 * dropdown's arrows and the fill bar.
 */
#include "scenes/GalleryController.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Time.h"

namespace scenes {

namespace {
constexpr float kIdleSeconds = 1.6f;
constexpr float kTweenReach = 120;
}  // namespace

void GalleryController::Start() {
    if (pressButton) {
        pressButton->onClick.AddListener([this] {
            ++clicks_;
            if (clickCount)
                clickCount->text =
                    "pressed " + std::to_string(clicks_) + (clicks_ == 1 ? " time" : " times");
        });
    }
    if (outlineToggle) {
        outlineToggle->onValueChanged.AddListener([this](bool on) {
            if (outline) outline->SetEnabled(on);
            if (pulse) pulse->SetBool("play", on);
        });
    }
    if (dropdown) {
        dropdown->onValueChanged.AddListener([this](int index) {
            if (chosen && dropdown)
                chosen->text = "chosen: " + dropdown->options[static_cast<std::size_t>(index)];
        });
    }
    // One round lasts 1.2 + 0.3 + 1.2 + 0.3 = 3 seconds.
    if (tweenBox) {
        slide_ = tween::Sequence::Create(*tweenBox)
                     .AppendMove({kTweenReach, 0, 0}, 1.2f, tween::Ease::InOutQuad)
                     .AppendInterval(0.3f)
                     .AppendMove({-kTweenReach, 0, 0}, 1.2f, tween::Ease::InOutQuad)
                     .AppendInterval(0.3f)
                     .SetLoops(-1);
        slide_.Play();
    }
    if (skeleton) StartRoutine(PlayAnimations());
}

void GalleryController::Update() {
    // A missing dropdown counts as closed, so the closed arrow is shown.
    const bool open = dropdown && dropdown->isOpen();
    if (arrowClosed) arrowClosed->SetActive(!open);
    if (arrowOpen) arrowOpen->SetActive(open);
    if (fill) {
        // The sine swings the amount between 0.15 and 0.95, so the bar is never quite empty or
        // full; one swing takes about 4.8 seconds.
        fill->fillAmount = 0.55f + 0.4f * std::sin(engine::Time::unscaledTime * 1.3f);
        if (fillCaption) {
            char text[32];
            std::snprintf(text, sizeof text, "fill amount %.2f",
                          static_cast<double>(fill->fillAmount));
            fillCaption->text = text;
        }
    }
}

engine::Routine GalleryController::PlayAnimations() {
    for (;;) {
        for (const char* name : kAnimations) {
            // Checked again before each animation, because the skeleton may have gone while the
            // routine was waiting.
            if (!skeleton) co_return;
            if (animationCaption) animationCaption->text = std::string("skeleton: ") + name;
            // Compared as a string, since comparing the pointers would not compare the text.
            // "idle" is held for a fixed time, while the others play once and are waited for until
            // they complete.
            const bool once = std::string(name) != "idle";
            auto state =
                skeleton->animation().FadeIn(name, render::AnimationPlayer::kDefault, once ? 1 : 0);
            if (!state) co_return;
            if (once) {
                // Named: the condition owns a shared pointer (see the note on WaitUntil).
                auto completed = [state] { return state->isCompleted(); };
                co_await engine::WaitUntil(completed);
                co_await engine::WaitForSeconds(0.3f);
            } else {
                co_await engine::WaitForSeconds(kIdleSeconds);
            }
        }
    }
}

}  // namespace scenes
