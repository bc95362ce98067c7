#include "street/GamePoints.h"

#include <cmath>
#include <string>

// The values start at zero with every game (the street's one reset); this component may sit
// on a hidden bar, so it must not be the one that clears them.
void GamePoints::Start() {
    if (gamePointsText) gamePointsText->text = std::string(DefaultNumberPoints);
}

void GamePoints::Update() {
    if (!gamePointsText) return;
    // Below zero the label reads "0", the default text.
    const auto shown = PointsGame < 0 ? 0LL : static_cast<long long>(std::floor(PointsGame));
    gamePointsText->text = std::to_string(shown);
}
