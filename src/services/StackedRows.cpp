/*
 * Stacks the active children that have a RectTransform in two passes: the first collects them and
 * sums the height, the second places their centres.
 */
#include "services/StackedRows.h"

#include <utility>
#include <vector>

#include "platform/ui/RectTransform.h"

float StackShownRows(engine::GameObject& box, float gap, float padding) {
    std::vector<std::pair<engine::GameObject*, float>> rows;
    // Starts one gap short because every row adds one. Rows of 40 and 60, gap 10, padding 5: 0 +
    // 50 + 70 = 120.
    float height = 2 * padding - gap;
    for (std::size_t i = 0; i < box.childCount(); ++i) {
        engine::GameObject* row = box.GetChild(i);
        const auto* rect = row ? row->GetComponent<ui::RectTransform>() : nullptr;
        if (!rect || !row->activeSelf()) continue;
        rows.emplace_back(row, rect->sizeDelta.y);
        height += rect->sizeDelta.y + gap;
    }
    if (rows.empty()) return 0;
    const auto* own = box.GetComponent<ui::RectTransform>();
    float top = (own ? own->sizeDelta.y / 2 : height / 2) - padding;
    for (const auto& [row, rowHeight] : rows) {
        row->transform.localPosition.y = top - rowHeight / 2;
        top -= rowHeight + gap;
    }
    return height;
}
