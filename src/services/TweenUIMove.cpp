#include "services/TweenUIMove.h"

#include "core/ArgumentOutOfRange.h"
#include "platform/engine/Time.h"

namespace {
void Place(engine::Ref<engine::GameObject>& obj, engine::Vec2 at) {
    if (obj) obj->transform.localPosition = engine::Vec3(at.x, at.y, 0);
}
}  // namespace

void TweenUIMove::StartPath(std::size_t index, const char* operation) {
    const Way& path = CheckedAt(Ways, static_cast<std::int64_t>(index), operation);
    // An empty path fails here, before any routine exists.
    CheckedAt(path.way, 0, operation);
    StartRoutine(UIMove(obj, path.way));
}

void TweenUIMove::Show() {
    StartPath(0, "TweenUIMove.Show");
}

void TweenUIMove::Hide() {
    StartPath(1, "TweenUIMove.Hide");
}

engine::Routine TweenUIMove::UIMove(engine::Ref<engine::GameObject> obj,
                                    std::vector<Point> wayInfo) {
    // The first point's time is a start delay; the element is not moved to it before.
    co_await engine::WaitForSecondsRealtime(wayInfo[0].time);
    for (std::size_t i = 0; i + 1 < wayInfo.size(); ++i) {
        const Point& from = wayInfo[i];
        const Point& to = wayInfo[i + 1];
        const float duration = to.time - from.time;
        for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::unscaledDeltaTime) {
            Place(obj, from.coord + (to.coord - from.coord) * (elapsed / duration));
            co_await engine::NextFrame();
        }
        Place(obj, to.coord);
    }
}
