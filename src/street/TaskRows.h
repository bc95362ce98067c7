#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/Task.h"

// The task rows of a result panel: parallel lists, one entry per row.
struct TaskRows {
    std::vector<engine::Ref<engine::GameObject>> taskObject;
    std::vector<engine::Ref<ui::Image>> taskSprite;
    // Collected against objective ("2 / 3") in one label: two labels side by side would swap
    // places in a right-to-left layout and read "3 / 2", one text keeps its reading order.
    std::vector<engine::Ref<ui::Label>> taskProgress;
    std::vector<engine::Ref<engine::GameObject>> taskCompleted;
    std::vector<engine::Ref<engine::GameObject>> taskBgComplete;
    std::vector<engine::Ref<engine::GameObject>> taskBgIncomplete;

    // A count against its target as the panels write it: "2 / 3".
    static std::string Figure(std::int32_t count, std::int32_t target);

    std::size_t size() const { return taskObject.size(); }
    // Every row hidden, icon cleared, text empty, the three state objects hidden.
    void Clear() const;
    // Row i shows a task: icon, collected against objective, and done or not done.
    void Fill(std::size_t i, const Task& task, bool done) const;
};
