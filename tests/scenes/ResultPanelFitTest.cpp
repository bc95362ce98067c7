// The win and lose panels close up around the task rows a game shows: whatever the number of
// tasks (none in a record game), no empty band stands between the last row and what follows,
// and everything stays on the panel.
#include <algorithm>
#include <string>
#include <vector>

#include "StreetSceneFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "street/GamePoints.h"

namespace {

struct FitCase {
    const char* name;
    ::GameType type;
    int rows;  // ordinary tasks, each a row
    bool win;
};

const FitCase kCases[] = {
    {"LoseOneRow", ::GameType::Levels, 1, false},
    {"LoseTwoRows", ::GameType::Levels, 2, false},
    {"LoseFourRows", ::GameType::Levels, 4, false},
    {"LoseRecordGame", ::GameType::Record, 0, false},
    {"WinTwoRows", ::GameType::Levels, 2, true},
    {"WinThreeRows", ::GameType::Levels, 3, true},
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// An element's box on a 1920 x 1080 view, y up as the canvas has it: {bottom, top, left, right}.
struct Box {
    float bottom, top, left, right;
};

Box BoxOf(const engine::GameObject& object) {
    const render::ScreenRect view{0, 0, 1920, 1080};
    for (const auto& e :
         ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), view, false)) {
        if (e.object != &object) continue;
        const engine::Vec2 a = e.toScreen.Apply(e.rectMin), b = e.toScreen.Apply(e.rectMax);
        return {540 - std::max(a.y, b.y), 540 - std::min(a.y, b.y), std::min(a.x, b.x) - 960,
                std::max(a.x, b.x) - 960};
    }
    ADD_FAILURE() << object.name() << " is not laid out";
    return {};
}

class ResultPanelFit : public StreetSceneTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ResultPanelFit, NoEmptyBandBetweenTheRowsAndWhatFollows) {
    const FitCase& c = GetParam();
    const GameData::Vehicles kinds[] = {GameData::Vehicles::Taxi, GameData::Vehicles::Bus,
                                        GameData::Vehicles::Police, GameData::Vehicles::Limousine};
    if (c.type == ::GameType::Levels) {
        LevelData level;
        level.tasks.push_back(MakeTask(::Tasks::Points, 40));
        for (int i = 0; i < c.rows; ++i)
            level.tasks.push_back(MakeTask(::Tasks::Vehicle, 1, kinds[i]));
        UseLevel(0, 0, level);
    }
    StartGame(c.type, 0, 0);
    if (c.win) {
        GamePoints::PointsGame = 40;
        GameManager::SetVehiclesCaught(1);
        Step();
    } else {
        FartController::FartProgress = 100;
        Step(2);
    }
    StepSeconds(4);
    const std::string panel = c.win ? "WinPanel" : "LosePanel";
    ASSERT_TRUE(Shown(panel));
    engine::GameObject& body = Object(panel + "/Body");
    // The lowest thing of the upper part: the last row shown, else the score (or its record mark).
    float upperBottom = BoxOf(Object(panel + "/Body/Score")).bottom;
    if (Shown(panel + "/Body/NewRecord"))
        upperBottom = BoxOf(Object(panel + "/Body/NewRecord")).bottom;
    int shownRows = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string row = panel + "/Body/Objectives/Row" + std::to_string(i);
        if (!Shown(row)) continue;
        ++shownRows;
        upperBottom = std::min(upperBottom, BoxOf(Object(row)).bottom);
    }
    EXPECT_EQ(shownRows, c.rows);
    // The highest thing of the lower part: the loss reason or the coins.
    float lowerTop = BoxOf(Object(panel + "/Body/Coins")).top;
    if (Shown(panel + "/Body/LossReason"))
        lowerTop = std::max(lowerTop, BoxOf(Object(panel + "/Body/LossReason")).top);
    // At most the height of a row (the new-record mark's place may stay free); boxes may
    // meet, as the layout draws the coin smaller than its box.
    EXPECT_LT(upperBottom - lowerTop, 90) << "an empty band between the rows and the coins";
    EXPECT_GT(upperBottom - lowerTop, -6) << "the rows run into the coins";
    const Box panelBox = BoxOf(body);
    for (std::size_t i = 0; i < body.childCount(); ++i) {
        const engine::GameObject& part = *body.GetChild(i);
        if (!part.activeSelf()) continue;
        const Box b = BoxOf(part);
        EXPECT_GE(b.bottom, panelBox.bottom) << part.name() << " hangs below the panel";
        EXPECT_LE(b.top, panelBox.top) << part.name() << " stands above the panel";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, ResultPanelFit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
