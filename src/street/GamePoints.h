#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

// The points of the running game, shown on the points label. The values are static so
// that the fart controls and the result booking reach them.
class GamePoints : public engine::Component {
public:
    static constexpr const char* DefaultNumberPoints = "0";

    static inline float PointsGame = 0;
    // What an earlier loss of this game already booked (a continued game books the rest).
    static inline float RecordPointsGame = 0;
    static inline float LevelPointsGame = 0;
    static inline float Difference = 0;

    engine::Ref<ui::Label> gamePointsText;

    static void ResetStatics();

protected:
    void Start() override;
    void Update() override;
};
