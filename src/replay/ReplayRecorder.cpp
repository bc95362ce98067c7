/*
 * Turns a running street game into a Replay. FrameSeconds rounds and stores each frame's length,
 * InputPhase compares window size, pause and video readiness with the last values seen and copies
 * the queued input, and the video callbacks add endings and mark while a video is on screen.
 * Events are appended as they occur, which keeps them in the frame order that reading demands.
 * Finish gives back a trimmed copy with the result.
 */
#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "platform/ui/EventSystem.h"
#include "replay/ReplayText.h"

namespace replay {

namespace {

using Kind = ReplayEvent::Kind;
using InputKind = ui::EventSystem::InputEvent::Kind;

// Typing and its keys only edit text fields, which no street has: they change nothing in
// play, so a replay leaves them out.
bool ChangesPlay(const ui::EventSystem::InputEvent& input) {
    if (input.kind == InputKind::Text) return false;
    const bool key = input.kind == InputKind::KeyDown || input.kind == InputKind::KeyUp;
    return !key || (input.key != ui::Key::Enter && input.key != ui::Key::Backspace);
}

// Text shares the fallback with Cancel, but ChangesPlay has dropped it before this is called.
Kind KindOf(InputKind kind) {
    switch (kind) {
        case InputKind::PointerDown:
            return Kind::PointerDown;
        case InputKind::PointerUp:
            return Kind::PointerUp;
        case InputKind::KeyDown:
            return Kind::KeyDown;
        case InputKind::KeyUp:
            return Kind::KeyUp;
        case InputKind::Cancel:
        case InputKind::Text:
            break;
    }
    return Kind::Cancel;
}

}  // namespace

ReplayRecorder::ReplayRecorder(Replay header) : replay_(std::move(header)) {
    replay_.frames.clear();
    replay_.events.clear();
    replay_.result.reset();
    // The starting states; InputPhase writes an event only where one of them has changed.
    paused_ = engine::World::ApplicationPaused();
    videoReady_ = replay_.videoReady;
    width_ = replay_.width;
    height_ = replay_.height;
    // The witness is a plain pointer to this object, so the destructor has to take it back.
    sdk::Ads::SetWitness(this);
}

ReplayRecorder::~ReplayRecorder() {
    sdk::Ads::SetWitness(nullptr);
}

long long ReplayRecorder::Frame() const {
    return engine::Time::frameCount - replay_.clocks.frame;
}

void ReplayRecorder::Add(ReplayEvent e) {
    // Events past the limit are dropped, since the reader refuses a file with more.
    if (replay_.events.size() < ReplayText::kMaxEvents) replay_.events.push_back(e);
}

double ReplayRecorder::FrameSeconds(double seconds) {
    // At 3840 ticks a second, 0.0167 s is 64.1 ticks and becomes 64, returned as 1/60 s. The lower
    // bound turns a zero-length frame into one tick, because the reader takes no run of 0 ticks.
    const int ticks = std::clamp(static_cast<int>(std::lround(seconds * Replay::kTicksPerSecond)),
                                 1, ReplayText::kMaxTicks);
    // Lengths of 64, 64 and 65 ticks become the runs 64*2 and 65*1.
    if (!replay_.frames.empty() && replay_.frames.back().ticks == ticks) {
        ++replay_.frames.back().count;
    } else {
        replay_.frames.push_back({ticks, 1});
    }
    return static_cast<double>(ticks) / Replay::kTicksPerSecond;
}

void ReplayRecorder::InputPhase() {
    ReplayEvent e;
    e.frame = Frame();
    if (render::Screen::width() != width_ || render::Screen::height() != height_) {
        width_ = render::Screen::width();
        height_ = render::Screen::height();
        e.kind = Kind::Viewport;
        e.width = width_;
        e.height = height_;
        Add(e);
        // The event is reused, so fields its next kind does not use go back to their defaults.
        // Reading leaves them at the same defaults, and Replay's comparison looks at every field.
        e.width = e.height = 0;
    }
    if (engine::World::ApplicationPaused() != paused_) {
        paused_ = !paused_;
        e.kind = paused_ ? Kind::Pause : Kind::Resume;
        Add(e);
    }
    if (sdk::Ads::Service().isLoaded(sdk::AdType::REWARDED_VIDEO) != videoReady_) {
        videoReady_ = !videoReady_;
        e.kind = Kind::VideoReady;
        e.ready = videoReady_;
        Add(e);
        e.ready = false;
    }
    for (const auto& input : ui::EventSystem::Queued()) {
        if (!ChangesPlay(input)) continue;
        e.kind = KindOf(input.kind);
        const bool pointer = e.kind == Kind::PointerDown || e.kind == Kind::PointerUp;
        const bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
        if (videoPlays_ && !key) continue;  // the video's close button, not the game's
        e.pointer = pointer ? input.pointerId : 0;
        e.x = pointer ? input.position.x : 0;
        e.y = pointer ? input.position.y : 0;
        e.key = key ? input.key : ui::Key::Space;
        Add(e);
    }
}

// The endings reach the game between two frames, before the next one: that frame's.
void ReplayRecorder::onRewardedVideoShown() {
    videoPlays_ = true;
}

void ReplayRecorder::onRewardedVideoShowFailed() {
    // The service answers a show it cannot serve at once; the replay's does the same.
    videoPlays_ = false;
}

void ReplayRecorder::onRewardedVideoClosed(bool finished) {
    videoPlays_ = false;
    ReplayEvent e;
    // An ending that arrives after frame 300 is written for 301, and ReplayAdService::Update
    // delivers it again just before that frame.
    e.frame = Frame() + 1;
    e.kind = Kind::Video;
    e.video = finished ? ReplayEvent::VideoOutcome::Finished : ReplayEvent::VideoOutcome::Closed;
    Add(e);
}

Replay ReplayRecorder::Finish(std::optional<ReplayResult> result) const {
    // Trims a copy, so the recorder keeps its own events. The reader refuses a file with an event
    // after the last frame.
    Replay finished = replay_;
    // A video that ends after the last frame played reaches no frame of this game.
    std::erase_if(finished.events,
                  [last = finished.FrameCount()](const ReplayEvent& e) { return e.frame > last; });
    finished.result = result;
    return finished;
}

}  // namespace replay
