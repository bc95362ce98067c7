#pragma once

#include <string>

#include "core/data/TaskData.h"

// What a task asks, in words of the localisation sheet: the base of a counted key
// (locale::Localization::Counted adds the count's form), so "Catch 1 taxi", "Catch 2 buses",
// "Score 44 points" read right in every language.
class TaskWords {
public:
    static constexpr const char* kPointsKey = "Task.Points";

    // "Task.Vehicle.Taxi" for a taxi task; subsidiary and sidewalk tasks are named by their
    // kind of task ("Task.Subsidiary", "Task.Sidewalk").
    static std::string Key(const TaskData& task);
};
