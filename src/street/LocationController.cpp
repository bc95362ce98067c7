/*
 * Chooses the chapter's location record in Awake; Start then copies its checked parts into the
 * shared street state and instantiates the three scenery layers from there. A part that fails its
 * check is logged and leaves the shared value untouched, so later steps work with whatever it held
 * before. Without a record nothing is copied or built.
 */
#include "street/LocationController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "services/ReducedMotion.h"

namespace {

// The comma expression calls Add during static initialisation and yields true merely to give the
// constant a value. The lambda reads the flag afresh on each call.
const bool kReadinessAdded =
    (StreetReadiness::Add("LocationController", [] { return LocationController::initializing(); }),
     true);

const char* Truth(bool value) {
    return value ? "True" : "False";
}

// A check with the tag in its text: "{TAG} - <check> - <truth>".
void LogTagged(std::string_view check, bool value) {
    engine::Log::Error(fmt::format("{} - {} - {}", LocationController::TAG, check, Truth(value)));
}

// Drawing orders of background, road and pavement by location type.
struct SceneryOrder {
    int background, road, sidewalk;
};

// The pavement gets the highest order for every known type, but the road ranks above the
// background only in New York and Dakar. A new LocationType needs a case here, or BuildScenery
// ends in the exception.
SceneryOrder OrderFor(LocationType type) {
    switch (type) {
        case LocationType::NewYork:
        case LocationType::Dakar:
            return {-8, -7, -6};
        case LocationType::Airport:
            return {-8, -9, -7};
        case LocationType::Village:
        case LocationType::Nostalgia:
            return {-7, -8, -6};
        default:
            throw std::out_of_range(fmt::format("{} - location type {} is not a known location",
                                                LocationController::TAG, static_cast<int>(type)));
    }
}

// An empty template yields null, which SetOrder and the loop in BuildScenery both skip, so one
// absent layer does not stop the others.
engine::GameObject* Build(const AssetRef<engine::ObjectTemplate>& source, engine::Vec3 position) {
    if (!source) return nullptr;
    return &engine::GameObject::Instantiate(*source, position, 0);
}

void SetOrder(engine::GameObject* object, int order) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<render::SpriteRenderer>())
        renderer->sortingOrder = order;
}

}  // namespace

// The negative test comes before the cast to an unsigned index. With three entries, chapter 2
// takes the last and chapter 3 resets the shared record, so a location from an earlier game is not
// reused. An entry that is itself empty is caught by the second test.
void LocationController::Awake() {
    const int chapter = GameManager::SelectedChapter();
    if (chapter >= 0 && static_cast<std::size_t>(chapter) < locationsData.size()) {
        locationData = locationsData[static_cast<std::size_t>(chapter)];
    } else {
        locationData.reset();
    }
    if (!locationData)
        engine::Log::Error(fmt::format("{} - no location for chapter {}", TAG, chapter));
}

void LocationController::Start() {
    if (!locationData) return;
    // Started before BuildScenery, which reads the templates and positions that the routine
    // publishes.
    StartRoutine(InitializeLevel());
    BuildScenery();
}

engine::Routine LocationController::InitializeLevel() {
    initializing_ = true;
    const LocationData& data = *locationData;

    // This check names the failing condition, so its log line ends in "True"; the LogTagged checks
    // name the expected condition and end in "False".
    const bool nameEmpty = data.locationName.empty();
    if (nameEmpty) {
        engine::Log::Error(fmt::format("{} - string.IsNullOrEmpty(locationData.locationName) - {}",
                                       TAG, Truth(nameEmpty)));
    } else {
        locationName = data.locationName;
    }

    CheckTemplates();

    // Entries are told apart by index alone, so a list of two or four is refused whole and all
    // three old positions stay.
    if (data.mainLocationElementsPositions.size() == 3) {
        positionLocationBackground = data.mainLocationElementsPositions[0];
        positionLocationRoad = data.mainLocationElementsPositions[1];
        positionLocationSidewalk = data.mainLocationElementsPositions[2];
    } else {
        LogTagged("locationData.mainLocationElementsPositions.Length == 3", false);
    }

    if (data.mainCharactersPosition.size() == 2) {
        positionMainCharacter = data.mainCharactersPosition[0];
        positionSubsidiaryCharacter = data.mainCharactersPosition[1];
    } else {
        LogTagged("locationData.MainCharactersPosition.Length == 2", false);
    }

    if (!data.vehicleData.empty()) {
        vehicleData = data.vehicleData;
    } else {
        LogTagged("locationData.vehicleData.Length > 0", false);
    }
    if (!data.sidewalkElementsData.empty()) {
        sidewalkElementsData = data.sidewalkElementsData;
    } else {
        LogTagged("locationData.sidewalkElementsData.Length > 0", false);
    }
    if (!data.vehicleLanesCoefficients.empty()) {
        vehiclePositionCoefficients = data.vehicleLanesCoefficients;
    } else {
        LogTagged("locationData.vehiclePositionCoefficients.Length > 0", false);
    }
    // Copied without a check, so every run replaces it, zero included.
    sidewalkPositions = data.sidewalkCoefficient;

    initializing_ = false;
    // The routine's one suspension point. The flag is already down by then, so nobody polling it
    // waits for the extra frame.
    co_await engine::NextFrame();
}

// A wrong count keeps all three old templates, while an empty entry keeps just its own. With {a,
// empty, c} the background and pavement are replaced, index 1 is logged and the road stays as it
// was. The targets must follow the order of locationTemplates.
void LocationController::CheckTemplates() {
    const auto& templates = locationData->locationTemplates;
    if (templates.size() != 3) {
        LogTagged("locationData.LocationTemplates.Length == 3", false);
        return;
    }
    AssetRef<engine::ObjectTemplate>* targets[] = {&locationBackground, &locationRoad,
                                                   &locationSidewalk};
    for (std::size_t i = 0; i < 3; ++i) {
        if (templates[i]) {
            *targets[i] = templates[i];
        } else {
            LogTagged(fmt::format("locationData.LocationTemplates[{}] != null", i), false);
        }
    }
}

void LocationController::BuildScenery() {
    engine::GameObject* background =
        Build(GetLocationBackground(), GetPositionLocationBackground());
    engine::GameObject* road = Build(locationRoad, GetPositionLocationRoad());
    engine::GameObject* sidewalk = Build(locationSidewalk, GetPositionLocationSidewalk());
    // Stored before OrderFor, which can throw, so the built objects stay reachable through the
    // shared state even then.
    builtBackground_ = background;
    builtRoad_ = road;
    builtSidewalk_ = sidewalk;
    const SceneryOrder order = OrderFor(locationData->locationType);
    SetOrder(background, order.background);
    SetOrder(road, order.road);
    SetOrder(sidewalk, order.sidewalk);
    for (engine::GameObject* part : {background, road, sidewalk})
        if (part) ReducedMotion::StillScenery(*part);
}
