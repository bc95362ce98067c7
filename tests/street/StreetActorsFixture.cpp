/*
 * Prepares the content and the selected game, then builds a scene from the switches in `street`
 * and steps it until its actors are ready. SetUp runs before each test; Select and UseLocation
 * must come before Open, which fixes the configuration at that moment, and ParkCar comes after it.
 * The content is shared by all tests of a run, so the helpers that change a chapter or a location
 * work on copies.
 */
#include "street/StreetActorsFixture.h"

#include "core/Profile.h"
#include "core/StreetReadiness.h"
#include "core/content/Content.h"
#include "platform/audio/Audio.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateContent.h"
#include "platform/ui/UiComponents.h"
#include "services/ServiceComponents.h"
#include "street/FartController.h"
#include "street/LocationController.h"
#include "street/MainCharacterController.h"
#include "street/StreetComponents.h"
#include "street/StreetGame.h"
#include "street/SubsidiaryCharactersController.h"

void StreetActorsTest::SetUp() {
    testsupport::FreshStreetGame::SetUp();
    // Audio() relies on this: it casts the manager to the recording type without checking.
    audio::Audio::UseRecording();
    // The content is read-only for these tests, so it is read once per run.
    static std::shared_ptr<const GameContent> loaded;
    // Only the first successful set-up of a run comes through here. If loading fails, the
    // assertion leaves before `loaded` is set, so the next test tries again.
    if (!loaded) {
        engine::AssetRegistry::Clear();
        render::RenderComponents::Register();
        ui::UiComponents::Register();
        ServiceComponents::Register();
        StreetComponents::Register();
        render::TemplateContent::Load(GS_CONTENT_DIR);
        ASSERT_TRUE(Content::LoadAtStartUp(GS_CONTENT_DIR));
        loaded = std::make_shared<const GameContent>(Content::Get());
    }
    Content::Install(loaded);
    Profile::CheckData();
    const GameContent& content = Content::Get();
    // Handed over anew each time, so a list one test has replaced does not reach the next.
    GameManager::chapters = content.chapters;
    GameManager::characters = content.characters;
    GameManager::opponentsWithReaction = content.opponentsWithReaction;
    GameManager::fartEffects = content.fartEffects;
    GameManager::stealthFartEffects = content.stealthFartEffects;
    GameManager::specialItems = content.specialItems;
    // The default game, so a test that selects nothing can still open a street.
    Select(GameType::Record, 0);
    // Drops what the set-up logged, so that a test which reads the log finds only its own lines.
    engine::Log::ClearCapture();
}

void StreetActorsTest::Select(::GameType type, int chapter, int levelIndex,
                              std::shared_ptr<LevelData> level) {
    GameManager::SetGameType(type);
    GameManager::SetSelectedChapter(chapter);
    GameManager::SetSelectedLevel(levelIndex);
    // The chapter is copied before its level is exchanged; writing into the content would change
    // it for later tests as well.
    auto data = std::make_shared<ChapterData>(*Content::Get().chapters.at(chapter));
    // Without a `level` the chapter keeps its own. An index out of range throws.
    if (level) data->levels.at(levelIndex) = std::move(level);
    GameManager::SetChapter(std::move(data));
}

std::shared_ptr<LevelData> StreetActorsTest::LevelWith(std::vector<AssetRef<TaskData>> tasks) {
    auto level = std::make_shared<LevelData>();
    level->tasks = std::move(tasks);
    return level;
}

AssetRef<TaskData> StreetActorsTest::MakeTask(::Tasks type, int objective,
                                              GameData::Vehicles vehicle, ::Subsidiaries subsidiary,
                                              ::Sidewalks sidewalk) {
    auto task = std::make_shared<TaskData>();
    task->taskType = type;
    task->objective = objective;
    task->vehicle = vehicle;
    task->subsidiary = subsidiary;
    task->sidewalk = sidewalk;
    return task;
}

AssetRef<LocationData> StreetActorsTest::LocationOf(
    int chapter, const std::function<void(LocationData&)>& change) {
    // Copies the location but not the data its lists point to, so `change` should replace entries,
    // not alter what they share.
    auto copy = std::make_shared<LocationData>(*Content::Get().locations.at(chapter));
    if (change) change(*copy);
    return copy;
}

void StreetActorsTest::UseLocation(int chapter, const std::function<void(LocationData&)>& change) {
    // Begins with the content's list on every call, so only the latest call's change is in force.
    street.locations = Content::Get().locations;
    street.locations.at(chapter) = LocationOf(chapter, change);
}

AssetRef<VehicleData> StreetActorsTest::MoverOf(int chapter, GameData::Vehicles vehicle,
                                                ::Subsidiaries subsidiary) {
    for (const auto& mover : Content::Get().locations.at(chapter)->vehicleData)
        if (mover->vehicle == vehicle && mover->subsidiary == subsidiary) return mover;
    // A combination the chapter lacks stops the test here instead of giving it null data.
    throw std::runtime_error("no such road mover");
}

AssetRef<SidewalkElementData> StreetActorsTest::ElementOf(int chapter, ::Sidewalks kind) {
    for (const auto& element : Content::Get().locations.at(chapter)->sidewalkElementsData)
        if (element->sidewalk == kind) return element;
    throw std::runtime_error("no such sidewalk element");
}

void StreetActorsTest::Open() {
    // The scene builder keeps this copy, so changing `street` afterwards has no effect until the
    // next Open.
    const Street config = street;
    // Lets a test call Open more than once under the same scene name.
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Actors", 0, [config](engine::Scene&) {
        if (config.camera) {
            engine::GameObject::Create("Main Camera").AddComponent<render::Camera>();
        }
        auto addPavement = [] {
            engine::GameObject::Create("Sidewalk").AddComponent<SideWalkElementsController>();
        };
        // Created either here or after the location builder, never both; the order of creation is
        // what some tests are about.
        if (config.sidewalk && config.sidewalkBeforeLocation) addPavement();
        if (config.location) {
            engine::GameObject::Create("Location")
                .AddComponent<LocationController>()
                .locationsData =
                config.locations.empty() ? Content::Get().locations : config.locations;
        }
        if (config.character)
            engine::GameObject::Create("Character").AddComponent<MainCharacterController>();
        if (config.vehicles)
            engine::GameObject::Create("Vehicles").AddComponent<VehicleController>();
        if (config.sidewalk && !config.sidewalkBeforeLocation) addPavement();
        if (config.bystander)
            engine::GameObject::Create("Bystander").AddComponent<SubsidiaryCharactersController>();
    });
    // A failure here leaves Open only; the test that called it goes on.
    ASSERT_TRUE(engine::SceneManager::Open("Actors"));
    Step(2);
    // Stops as soon as nobody is building. The limit of 60 keeps an actor that never finishes from
    // hanging the run.
    for (int i = 0; i < 60 && StreetReadiness::AnyInitializing(); ++i) Step();
}

void StreetActorsTest::ParkCar() {
    // One set of data serves every parked car of the run.
    static const auto data = [] {
        auto car = std::make_shared<VehicleData>();
        car->vehicle = GameData::Vehicles::Taxi;
        return car;
    }();
    // The object joins the scene that is open now, so a car parked before Open would not belong to
    // the new street.
    engine::GameObject& object = engine::GameObject::Create("ParkedCar");
    object.transform.localPosition = {0, 0, 0};
    // In view, speed 0 and an end it never reaches: it covers for the rest of the test.
    VehicleController::vehicles.push_back(std::make_shared<VehicleController::Vehicle>(
        0, object.transform.localPosition, engine::Vec3{100000, 0, 0}, 0.0f, 0.0f, data, &object,
        false, false));
}

audio::RecordingAudioManager& StreetActorsTest::Audio() {
    return static_cast<audio::RecordingAudioManager&>(audio::Audio::Manager());
}
