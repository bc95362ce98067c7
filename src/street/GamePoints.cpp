#include "street/GamePoints.h"

#include <cmath>
#include <string>

void GamePoints::ResetStatics() {
    PointsGame = RecordPointsGame = LevelPointsGame = Difference = 0;
}

void GamePoints::Start() {
    ResetStatics();
    if (gamePointsText) gamePointsText->text = std::string(DefaultNumberPoints);
}

void GamePoints::Update() {
    if (!gamePointsText) return;
    // Below zero the label reads "0", the default text.
    const auto shown = PointsGame < 0 ? 0LL : static_cast<long long>(std::floor(PointsGame));
    gamePointsText->text = std::to_string(shown);
}
