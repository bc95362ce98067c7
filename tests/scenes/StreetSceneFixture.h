#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "core/data/ChapterData.h"
#include "core/data/LevelData.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/RecordingAudioManager.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/Screen.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RecordingAdService.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "scenes/SceneContent.h"
#include "scenes/SceneList.h"
#include "scenes/StreetScreen.h"
#include "scenes/StreetSelection.h"
#include "street/AutoPlayer.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/LocationController.h"
#include "street/MainCharacterController.h"
#include "street/SideWalkElementsController.h"
#include "street/StealthFartController.h"
#include "street/StreetGame.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "support/FreshStreetGame.h"

// A fresh launch of the game with the real content and scene list on an empty in-memory
// profile, recording audio, haptics, analytics and ads; the street scene is opened by name
// and played with presses on its objects, as a finger would.
class StreetSceneTest : public testsupport::FreshStreetGame {
public:
    // Public and static, so code outside the fixture can build tasks too. The defaults suit tasks
    // that concern neither a vehicle nor a sidewalk element.
    static AssetRef<TaskData> MakeTask(::Tasks type, int objective,
                                       GameData::Vehicles vehicle = GameData::Vehicles::None,
                                       ::Sidewalks sidewalk = ::Sidewalks::None);

protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        testsupport::FreshStreetGame::SetUp();
        audio::Audio::UseRecording();
        audio::Haptics::UseRecording();
        analytics_ = &sdk::Analytics::UseRecording();
        analytics_->SetCollectionEnabled(true);
        ads_ = &sdk::Ads::UseRecording();
        engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
        engine::SceneManager::ClearRegistry();
        scenes::RegisterAllScenes();
        // The pictures, skeletons and templates load once per run (they are read-only);
        // the texts, the data assets and everything else start afresh for every test.
        if (!engine::AssetRegistry::Has<engine::ObjectTemplate>(scenes::StreetScreen::kLayout)) {
            ASSERT_TRUE(scenes::SceneContent::Load(GS_CONTENT_DIR));
        }
        Launch();
    }

    // The game starts on the store in use: its state as at launch, then the texts and the
    // data assets loaded and the profile read, as start-up does.
    static void Launch() {
        GameLaunch::Reset();
        StreetGame::Reset();
        ASSERT_TRUE(locale::Localization::Load(std::string(GS_CONTENT_DIR) + "/Localization.csv"));
        ASSERT_TRUE(Content::LoadAtStartUp(GS_CONTENT_DIR));
        Profile::CheckData();
    }

    // The cast holds only while the recording manager that SetUp installs is in use.
    static audio::RecordingAudioManager& Audio() {
        return static_cast<audio::RecordingAudioManager&>(audio::Audio::Manager());
    }

    // Replaces one level of a chapter for this test (the content stays as it is).
    static void UseLevel(int chapter, int level, LevelData data) {
        // The catalogues must be in place before a chapter is read from them. Call this before
        // StartGame, which selects the level, and only for a chapter and level that exist: an
        // entry is replaced, none is added.
        scenes::StreetSelection::HandOverCatalogues();
        // Changes a copy and puts that into the catalogue, so the loaded chapter keeps its own
        // level for later tests.
        auto copy = std::make_shared<ChapterData>(*GameManager::chapters[chapter]);
        // The ids follow from the place in the catalogue and overwrite whatever the caller set.
        data.chapterId = chapter;
        data.levelId = level;
        copy->levels[level] = std::make_shared<const LevelData>(std::move(data));
        GameManager::chapters[chapter] = copy;
    }

    // Selects the game, opens the street scene and plays until the loading screen is gone.
    // Without traffic, vehicles come only when a test parks one.
    void StartGame(::GameType type, int chapter, int level, bool traffic = false) {
        ASSERT_EQ(scenes::StreetSelection::Select(type, chapter, level), "");
        // Set before the scene opens, so the flags already hold in its first frames.
        VehicleController::isTutor = !traffic;
        SideWalkElementsController::isTutor = !traffic;
        ASSERT_TRUE(engine::SceneManager::Open("RecordGameScene"));
        // Steps while the loading screen is up or fewer than two frames have been counted, and
        // gives up after 600 steps, which is 10 seconds. The ASSERTs here leave only this method,
        // so the calling test carries on after a failure.
        for (int i = 0; i < 600 && (GameController::loadingScreenEnabled() || Frames() < 2); ++i)
            Step();
        ASSERT_FALSE(GameController::loadingScreenEnabled()) << "the loading screen never went";
        // Drops what opening and loading recorded, so a test finds only the events and sounds of
        // the game it plays.
        analytics_->Clear();
        Audio().Clear();
    }

    static long long Frames() { return engine::Time::frameCount; }
    static void Step(int frames = 1) { StepFrames(frames, kFrame); }
    // Steps whole frames covering `seconds` (of real time; game time too while unpaused).
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Searches the active scene only, root by root: a root whose own name equals the whole path,
    // or else an object found by that path from the root. The first match wins, and null means
    // there is none.
    static engine::GameObject* Find(const std::string& path) {
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            engine::GameObject* root = scene.GetRoot(i);
            if (root->name() == path) return root;
            if (engine::GameObject* found = root->Find(path)) return found;
        }
        return nullptr;
    }
    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // A path that names nothing counts as not shown, so false alone doesn't prove that the object
    // exists. An object that is active itself but sits under an inactive parent isn't shown
    // either.
    static bool Shown(const std::string& path) {
        engine::GameObject* found = Find(path);
        return found && found->activeInHierarchy();
    }
    // Throws when the object or the component is missing, so the reference can be used without a
    // check.
    template <class T>
    static T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }
    static GameController& Game() { return Get<GameController>("GameController"); }
    static std::string Text(const std::string& path);

    // Leaves the pointer down until Release is called with the same number. Different numbers
    // stand for different fingers.
    static bool Press(const std::string& path, int pointer = 0) {
        return ui::EventSystem::Press(Object(path), pointer);
    }
    static bool Release(const std::string& path, int pointer = 0) {
        return ui::EventSystem::Release(Object(path), pointer);
    }
    static bool Click(const std::string& path) { return ui::EventSystem::Click(Object(path)); }

    // Puts a pooled road mover of that kind on the road for the rest of the test.
    static void ParkMover(GameData::Vehicles vehicle,
                          ::Subsidiaries subsidiary = ::Subsidiaries::None);
    static void ClearRoad();

    std::vector<std::string> EventNames() const { return analytics_->Names(); }
    // The last event of that name, or null; valid until the next call.
    const sdk::AnalyticsEvent* LastEvent(const std::string& name) const;
    // Mutable because LastEvent is const but refills this copy, into which its result points.
    mutable std::vector<sdk::AnalyticsEvent> events_;
    sdk::RecordingAnalytics* analytics_ = nullptr;
    sdk::RecordingAdService* ads_ = nullptr;
};

inline std::string StreetSceneTest::Text(const std::string& path) {
    return Get<ui::Label>(path).text;
}

inline void StreetSceneTest::ParkMover(GameData::Vehicles vehicle, ::Subsidiaries subsidiary) {
    for (const auto& record : VehicleController::vehiclesStorage) {
        if (record->data()->vehicle != vehicle || record->data()->subsidiary != subsidiary)
            continue;
        // The pooled instance, standing still in view (left of the player's character, where
        // no control is) on the far lane or, for a second mover, the near one.
        auto still = std::make_shared<VehicleData>(*record->data());
        still->vehicleSpeed = 0;
        const auto& lanes = LocationController::vehiclePositionCoefficients;
        const float laneY = lanes.size() < 2 ? 0.0f : lanes[VehicleController::vehicles.empty()];
        const engine::Vec3 place{-5, laneY, 0};
        auto parked = std::make_shared<VehicleController::Vehicle>(
            0, place, engine::Vec3{100000, laneY, 0}, record->width(), record->height(), still,
            record->vehicleObject(), false, record->isSubsidiary());
        engine::GameObject* object = record->vehicleObject();
        object->SetActive(true);
        object->transform.SetPosition(place);
        VehicleController::vehicles.push_back(parked);
        return;
    }
    throw std::runtime_error("no such road mover in the location");
}

inline void StreetSceneTest::ClearRoad() {
    // The objects are hidden before the list is emptied, since the list is what leads to them.
    for (const auto& record : VehicleController::vehicles)
        record->vehicleObject()->SetActive(false);
    VehicleController::vehicles.clear();
}

inline const sdk::AnalyticsEvent* StreetSceneTest::LastEvent(const std::string& name) const {
    events_ = analytics_->events();
    // Searches from the newest event back, so of two events with the same name the later one is
    // found.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

inline AssetRef<TaskData> StreetSceneTest::MakeTask(::Tasks type, int objective,
                                                    GameData::Vehicles vehicle,
                                                    ::Sidewalks sidewalk) {
    auto task = std::make_shared<TaskData>();
    task->taskType = type;
    task->objective = objective;
    task->vehicle = vehicle;
    task->sidewalk = sidewalk;
    return task;
}
