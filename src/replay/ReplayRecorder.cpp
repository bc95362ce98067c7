#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "replay/ReplayText.h"

namespace replay {

namespace {

using Kind = ReplayEvent::Kind;
using InputKind = ui::EventSystem::InputEvent::Kind;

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
            break;
    }
    return Kind::Cancel;
}

}  // namespace

ReplayRecorder::ReplayRecorder(Replay header) : replay_(std::move(header)) {
    replay_.frames.clear();
    replay_.events.clear();
    replay_.result.reset();
    paused_ = engine::World::ApplicationPaused();
    width_ = replay_.width;
    height_ = replay_.height;
}

double ReplayRecorder::FrameSeconds(double seconds) {
    const int ticks = std::clamp(static_cast<int>(std::lround(seconds * Replay::kTicksPerSecond)),
                                 1, ReplayText::kMaxTicks);
    if (!replay_.frames.empty() && replay_.frames.back().ticks == ticks) {
        ++replay_.frames.back().count;
    } else {
        replay_.frames.push_back({ticks, 1});
    }
    return static_cast<double>(ticks) / Replay::kTicksPerSecond;
}

void ReplayRecorder::InputPhase() {
    const long long frame = engine::Time::frameCount;
    if (replay_.events.size() >= ReplayText::kMaxEvents) return;
    ReplayEvent e;
    e.frame = frame;
    if (render::Screen::width() != width_ || render::Screen::height() != height_) {
        width_ = render::Screen::width();
        height_ = render::Screen::height();
        e.kind = Kind::Viewport;
        e.width = width_;
        e.height = height_;
        replay_.events.push_back(e);
        e.width = e.height = 0;
    }
    if (engine::World::ApplicationPaused() != paused_) {
        paused_ = !paused_;
        e.kind = paused_ ? Kind::Pause : Kind::Resume;
        replay_.events.push_back(e);
    }
    for (const auto& input : ui::EventSystem::Queued()) {
        e.kind = KindOf(input.kind);
        const bool pointer = e.kind == Kind::PointerDown || e.kind == Kind::PointerUp;
        const bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
        e.pointer = pointer ? input.pointerId : 0;
        e.x = pointer ? input.position.x : 0;
        e.y = pointer ? input.position.y : 0;
        e.key = key ? input.key : ui::Key::Space;
        replay_.events.push_back(e);
    }
}

Replay ReplayRecorder::Finish(std::optional<ReplayResult> result) {
    replay_.result = result;
    return replay_;
}

}  // namespace replay
