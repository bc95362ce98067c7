/*
 * Runs frames without a window: injected events set the window state, which sets the pacer, and
 * Draw leaves in `changed_` whether Present has a new picture to show.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <thread>
#include <utility>

#include "platform/engine/SceneManager.h"
#include "platform/ui/FrameRenderer.h"

namespace backend {

HeadlessBackend::HeadlessBackend(Options options)
    : options_(options), nextFrame_(std::chrono::steady_clock::now()) {}

bool HeadlessBackend::PumpEvents() {
    for (WindowEvent event : std::exchange(injected_, {})) window_.Handle(event);
    pacer_.SetHidden(window_.hidden());
    return true;
}

double HeadlessBackend::NextFrameSeconds() {
    if (options_.paced) {
        // Each deadline builds on the previous one, not on the present time, so late wake-ups do
        // not add up.
        nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrameSeconds));
        std::this_thread::sleep_until(nextFrame_);
    }
    return kFrameSeconds;
}

void HeadlessBackend::Draw() {
    changed_ = false;
    if (!options_.pictures || window_.hidden()) return;
    ui::FrameRenderer::Draw(engine::SceneManager::GetActiveScene(), building_);
    ++builtFrames_;
    changed_ = !(building_ == shown_);
    pacer_.PictureBuilt(changed_);
}

void HeadlessBackend::Present() {
    if (!changed_) return;
    // Swapping avoids a copy; the old shown list becomes the next one to build into.
    std::swap(building_, shown_);
    ++shownFrames_;
}

}  // namespace backend
