/*
 * Feeds a recorded game back through the engine's own entry points. FrameSeconds hands out the
 * recorded lengths run by run, and InputPhase turns the events due in the current frame into
 * queued input, a pause or a new window size. StartStreet has to come before the first frame,
 * since FramesPlayed, and with it the choice of events, counts from the recorded clocks.
 */
#include "replay/ReplayPlayer.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"

namespace replay {

namespace {
using Kind = ReplayEvent::Kind;
using InputKind = ui::EventSystem::InputEvent::Kind;
}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

void ReplayPlayer::Begin() const {
    render::Screen::SetSize(replay_.width, replay_.height);
}

void ReplayPlayer::StartStreet() const {
    engine::World::SetClocks(replay_.clocks);
}

long long ReplayPlayer::FramesPlayed() const {
    return engine::Time::frameCount - replay_.clocks.frame;
}

double ReplayPlayer::FrameSeconds() {
    if (Finished()) return 0;
    const FrameRun& run = replay_.frames[run_];
    // Runs 64*2 and 128*1 give 1/60, 1/60 and 1/30 s, then 0. Finished turns true as the last
    // length is handed out, so that frame's InputPhase is still to come.
    if (++playedInRun_ >= run.count) {
        ++run_;
        playedInRun_ = 0;
    }
    return static_cast<double>(run.ticks) / Replay::kTicksPerSecond;
}

void ReplayPlayer::InputPhase() {
    const long long frame = FramesPlayed();
    for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = replay_.events[next_];
        if (e.frame < frame) continue;  // a frame the run never reached (cannot happen in order)
        ui::EventSystem::InputEvent input{InputKind::Cancel, e.pointer, {e.x, e.y}, e.key};
        switch (e.kind) {
            case Kind::PointerDown:
                input.kind = InputKind::PointerDown;
                break;
            case Kind::PointerUp:
                input.kind = InputKind::PointerUp;
                break;
            case Kind::KeyDown:
                input.kind = InputKind::KeyDown;
                break;
            case Kind::KeyUp:
                input.kind = InputKind::KeyUp;
                break;
            case Kind::Cancel:
                break;
            // These take effect at once, while pointer and key events wait in the queue for
            // dispatch.
            case Kind::Pause:
            case Kind::Resume:
                engine::World::SetApplicationPaused(e.kind == Kind::Pause);
                continue;
            case Kind::Viewport:
                render::Screen::SetSize(e.width, e.height);
                continue;
            // ReplayAdService delivers these from its own copy.
            case Kind::Video:
            case Kind::VideoReady:
                continue;
        }
        ui::EventSystem::Queue(input);
    }
}

}  // namespace replay
