/*
 * Writes task results into the parallel widget lists of a panel. Clear blanks and hides the rows,
 * Fill shows one task in a row, and both go through null-tolerant helpers, so a missing widget is
 * skipped.
 */
#include "street/TaskRows.h"

#include <string>

namespace {
// Null for an index past the end, so a list may be shorter than taskObject, whose length sets the
// number of rows.
template <class T>
T* Row(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

void SetText(ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

std::string TaskRows::Figure(std::int32_t count, std::int32_t target) {
    return std::to_string(count) + " / " + std::to_string(target);
}

void TaskRows::Clear() const {
    for (std::size_t i = 0; i < size(); ++i) {
        Show(Row(taskObject, i), false);
        if (auto* icon = Row(taskSprite, i)) icon->sprite = nullptr;
        SetText(Row(taskProgress, i), "");
        Show(Row(taskCompleted, i), false);
        Show(Row(taskBgComplete, i), false);
        Show(Row(taskBgIncomplete, i), false);
    }
}

void TaskRows::Fill(std::size_t i, const Task& task, bool done) const {
    Show(Row(taskObject, i), true);
    if (auto* icon = Row(taskSprite, i)) {
        icon->sprite = task.taskData ? task.taskData->sprite : nullptr;
        icon->SetEnabled(icon->sprite != nullptr);  // no picture: no blank box either
    }
    SetText(Row(taskProgress, i), Figure(task.collected, task.objective));
    Show(Row(taskCompleted, i), done);
    Show(Row(taskBgComplete, i), done);
    // Always the opposite of the completed background, so a row reused for another task never
    // shows both.
    Show(Row(taskBgIncomplete, i), !done);
}
