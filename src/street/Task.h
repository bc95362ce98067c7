#pragma once

#include <cstdint>

#include "core/data/AssetRef.h"
#include "core/data/GameEnums.h"
#include "core/data/TaskData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// One task of the running game and the task-bar row that shows it.
struct Task {
    ::Tasks type = ::Tasks::Vehicle;
    AssetRef<TaskData> taskData;  // none for the points task
    engine::Ref<engine::GameObject> taskObject;
    engine::Ref<ui::Image> sprite;
    engine::Ref<ui::Label> objectiveText;
    engine::Ref<ui::Label> collectedText;
    std::int32_t objective = 0;
    std::int32_t collected = 0;

    bool completed() const { return collected >= objective; }
    // A points task counts as done at 80 % of its target (truncated); others when completed.
    bool complete80() const;
};
