#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/content/Content.h"
#include "core/data/ChapterData.h"
#include "core/data/LevelData.h"
#include "core/data/LocationData.h"
#include "platform/audio/RecordingAudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "street/SideWalkElementsController.h"
#include "street/VehicleController.h"
#include "support/FreshStreetGame.h"

// A fresh launch with the real content on an empty in-memory profile, and a street of only
// the actors: a camera, the location builder, the player character, the traffic, the
// pavement and the bystander, each of which a test may leave out or change.
class StreetActorsTest : public testsupport::FreshStreetGame {
public:
    static AssetRef<TaskData> MakeTask(::Tasks type, int objective,
                                       GameData::Vehicles vehicle = GameData::Vehicles::None,
                                       ::Subsidiaries subsidiary = ::Subsidiaries::None,
                                       ::Sidewalks sidewalk = ::Sidewalks::None);

protected:
    static constexpr double kFrame = 1.0 / 60.0;

    struct Street {
        bool camera = true;
        bool location = true;
        bool character = true;
        bool vehicles = true;
        bool sidewalk = true;
        bool bystander = true;
        bool sidewalkBeforeLocation = false;  // the pavement is created before the builder
        std::vector<AssetRef<LocationData>> locations;  // empty: the content's
    };

    void SetUp() override;

    // Selects a record game or a level of a chapter; `level` replaces that level's data.
    static void Select(::GameType type, int chapter, int levelIndex = 0,
                       std::shared_ptr<LevelData> level = nullptr);
    static std::shared_ptr<LevelData> LevelWith(std::vector<AssetRef<TaskData>> tasks);
    // A copy of the content's location of `chapter`, changed by `change`, for `street`.
    static AssetRef<LocationData> LocationOf(int chapter,
                                             const std::function<void(LocationData&)>& change = {});
    // The content's locations with the one of `chapter` changed by `change`, for `street`.
    void UseLocation(int chapter, const std::function<void(LocationData&)>& change);
    static AssetRef<VehicleData> MoverOf(int chapter, GameData::Vehicles vehicle,
                                         ::Subsidiaries subsidiary = ::Subsidiaries::None);
    static AssetRef<SidewalkElementData> ElementOf(int chapter, ::Sidewalks kind);

    // Opens the street and steps until no actor is building any more.
    void Open();
    static void Step(int frames = 1) { StepFrames(frames, kFrame); }
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A car standing on the road for cover, outside the traffic's own pool.
    static void ParkCar();
    static audio::RecordingAudioManager& Audio();

    Street street;
};
