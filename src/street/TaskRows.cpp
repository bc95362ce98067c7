/*
 * Writes tasks into the rows of a result panel and blanks them again, tolerating panels that lack
 * some of the widgets. Clear and Fill go through the helpers Row, Show and SetText, which turn a
 * missing entry into a no-op.
 */
#include "street/TaskRows.h"

#include <string>

namespace {
// The parallel lists may differ in length: an index past the end of one gives null, just like an
// empty reference.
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

// The row count comes from taskObject alone, so entries of the other lists beyond its length are
// left untouched.
void TaskRows::Clear() const {
    for (std::size_t i = 0; i < size(); ++i) {
        Show(Row(taskObject, i), false);
        if (auto* icon = Row(taskSprite, i)) icon->sprite = nullptr;
        SetText(Row(taskObjective, i), "");
        SetText(Row(taskCollected, i), "");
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
    SetText(Row(taskObjective, i), std::to_string(task.objective));
    SetText(Row(taskCollected, i), std::to_string(task.collected));
    Show(Row(taskCompleted, i), done);
    Show(Row(taskBgComplete, i), done);
    Show(Row(taskBgIncomplete, i), !done);
}
