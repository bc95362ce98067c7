/*
 * Shortens a panel's body by the height its task list leaves unused and moves its children to
 * match. Each pass works from the heights and places saved by the first one, so repeated passes do
 * not add up.
 */
#include "street/ResultPanelFit.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

float ResultPanelFit::UnusedHeight(const engine::GameObject& objectives, const TaskRows& rows) {
    const auto* box = objectives.GetComponent<ui::RectTransform>();
    if (!objectives.activeSelf()) return box ? box->sizeDelta.y : 0;
    if (rows.size() < 2 || !rows.taskObject[0] || !rows.taskObject[1]) return 0;
    // The distance between the first two rows stands for every row: 40 units apart with two rows
    // inactive gives 80 unused.
    const float pitch = std::fabs(rows.taskObject[0]->transform.localPosition.y -
                                  rows.taskObject[1]->transform.localPosition.y);
    std::size_t unused = 0;
    for (const auto& row : rows.taskObject)
        if (row && !row->activeSelf()) ++unused;
    return pitch * static_cast<float>(unused);
}

void ResultPanelFit::Apply(engine::GameObject* body, engine::GameObject* objectives,
                           const TaskRows& rows) {
    if (!body || !objectives) return;
    auto* bodyBox = body->GetComponent<ui::RectTransform>();
    if (!bodyBox) return;
    // Only the first call saves the layout; by the next one the body has already been changed.
    if (authored_.empty()) {
        bodyHeight_ = bodyBox->sizeDelta.y;
        for (std::size_t i = 0; i < body->childCount(); ++i) {
            engine::GameObject* part = body->GetChild(i);
            authored_.push_back({part, part->transform.localPosition.y});
        }
    }
    const float half = UnusedHeight(*objectives, rows) / 2;
    float listY = 0;
    for (const Part& part : authored_)
        if (part.object.get() == objectives) listY = part.y;
    // With 80 units unused, half is 40: a body 400 high becomes 320, and its parts move 40 each.
    bodyBox->sizeDelta.y = bodyHeight_ - 2 * half;
    for (const Part& part : authored_) {
        if (!part.object) continue;
        // The list and what stands above it come down; what stands below goes up.
        const bool below = part.object.get() != objectives && part.y < listY;
        part.object->transform.localPosition.y = part.y + (below ? half : -half);
    }
}
