/*
 * Turns a task's type into a localisation key; vehicle tasks add the vehicle's name.
 */
#include "core/TaskWords.h"

std::string TaskWords::Key(const TaskData& task) {
    switch (task.taskType) {
        case ::Tasks::Vehicle: {
            const std::string_view kind = EnumName(task.vehicle);
            // A vehicle value without a name gives Task.Vehicle.None.
            return "Task.Vehicle." + std::string(kind.empty() ? "None" : kind);
        }
        case ::Tasks::Subsidiary:
            return "Task.Subsidiary";
        case ::Tasks::Sidewalk:
            return "Task.Sidewalk";
        case ::Tasks::Points:
            return kPointsKey;
    }
    return kPointsKey;
}
