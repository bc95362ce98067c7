#include "street/GamePoints.h"

#include <cmath>
#include <string>

void GamePoints::ResetStatics() {
    PointsGame = RecordPointsGame = LevelPointsGame = Difference = 0;
}

void GamePoints::Start() {
    ResetStatics();
    if (gamePointsText) gamePointsText->text = DefaultNumberPoints;
}

void GamePoints::Update() {
    if (!gamePointsText) return;
    gamePointsText->text = PointsGame < 0
                               ? std::string(DefaultNumberPoints)
                               : std::to_string(static_cast<long long>(std::floor(PointsGame)));
}
