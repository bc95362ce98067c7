#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/Task.h"

// The task rows of a result panel: seven parallel lists, one entry per row.
struct TaskRows {
    std::vector<engine::Ref<engine::GameObject>> taskObject;
    std::vector<engine::Ref<ui::Image>> taskSprite;
    std::vector<engine::Ref<ui::Label>> taskObjective;
    std::vector<engine::Ref<ui::Label>> taskCollected;
    std::vector<engine::Ref<engine::GameObject>> taskCompleted;
    std::vector<engine::Ref<engine::GameObject>> taskBgComplete;
    std::vector<engine::Ref<engine::GameObject>> taskBgIncomplete;

    std::size_t size() const { return taskObject.size(); }
    // Every row hidden, icon cleared, texts empty, the three state objects hidden.
    void Clear() const;
    // Row i shows a task: icon, objective, collected, and done or not done.
    void Fill(std::size_t i, const Task& task, bool done) const;
};
