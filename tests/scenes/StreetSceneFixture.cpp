/*
 * Reads label texts, puts road movers on the street and takes them off, finds recorded events and
 * builds tasks for the street tests. Parking and clearing share the list of vehicles on the road:
 * parking adds a record from the storage to it, clearing hides the objects and empties it. The
 * storage itself is left as it is, so a cleared mover can be parked again.
 */
#include "StreetSceneFixture.h"

#include "platform/ui/Label.h"

std::string StreetSceneTest::Text(const std::string& path) {
    return Get<ui::Label>(path).text;
}

void StreetSceneTest::ParkMover(GameData::Vehicles vehicle, ::Subsidiaries subsidiary) {
    for (const auto& record : VehicleController::vehiclesStorage) {
        if (record->data()->vehicle != vehicle || record->data()->subsidiary != subsidiary)
            continue;
        engine::GameObject* object = record->vehicleObject();
        object->SetActive(true);
        record->caught = false;
        record->start = {-12, VehicleController::vehicles.empty() ? -0.9f : -2.1f, 0};
        record->end = {100000, record->start.y, 0};  // it never arrives
        object->transform.SetPosition(record->start);
        VehicleController::vehicles.push_back(record);
        return;
    }
    throw std::runtime_error("no such road mover in the location");
}

void StreetSceneTest::ClearRoad() {
    for (const auto& record : VehicleController::vehicles)
        record->vehicleObject()->SetActive(false);
    VehicleController::vehicles.clear();
}

const sdk::AnalyticsEvent* StreetSceneTest::LastEvent(const std::string& name) const {
    static thread_local std::vector<sdk::AnalyticsEvent> events;
    // The copy is static, so the pointer returned below outlives the call; the next call on the
    // same thread overwrites it.
    events = analytics_->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

AssetRef<TaskData> StreetSceneTest::MakeTask(::Tasks type, int objective,
                                             GameData::Vehicles vehicle, ::Sidewalks sidewalk) {
    auto task = std::make_shared<TaskData>();
    task->taskType = type;
    task->objective = objective;
    task->vehicle = vehicle;
    task->sidewalk = sidewalk;
    return task;
}
