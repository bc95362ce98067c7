#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "street/StreetGame.h"

// The points of the running game, shown on the points label. The values are static so
// that the fart controls and the result booking reach them.
class GamePoints : public engine::Component {
public:
    static constexpr const char* DefaultNumberPoints = "0";

    static inline float& PointsGame = StreetGame::state.gamePoints.PointsGame;
    // What an earlier loss of this game already booked (a continued game books the rest).
    static inline float& RecordPointsGame = StreetGame::state.gamePoints.RecordPointsGame;
    static inline float& LevelPointsGame = StreetGame::state.gamePoints.LevelPointsGame;
    static inline float& Difference = StreetGame::state.gamePoints.Difference;

    engine::Ref<ui::Label> gamePointsText;

protected:
    void Start() override;
    void Update() override;
};
