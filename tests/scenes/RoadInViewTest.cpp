// The road in view: whenever a held fart would be covered, the player can see a car that
// covers it. Seeded level games in every location, on a 16:9 and a 4:3 window and on a
// phone's browser page in landscape, check every covered frame: at least half of one
// covering car's drawing is on screen and under none of the interface's pieces (buttons,
// bars, badge, task box, banner). The same screens keep their controls large enough for a
// thumb on the phone and their task box no taller than its rows.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StreetSceneFixture.h"
#include "platform/engine/Random.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnBounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/SaveStatusIndicator.h"
#include "support/OnScreen.h"

namespace {

// The browser's phone page turned to landscape is 844 x 390 CSS pixels; its window is
// sized in CSS pixels, so a control's size in this window is its size under a thumb.
struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"phone", 844, 390}};
constexpr float kThumbPixels = 48;  // the least a control may measure at the phone's size

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

// A placed element's box in pixels.
Box PixelBox(const ui::LayoutElement& element) {
    const engine::Vec2 a = element.toScreen.Apply(element.rectMin);
    const engine::Vec2 b = element.toScreen.Apply(element.rectMax);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Everything the interface draws over the street now: every shown picture and text of a
// canvas, by name, in pixels.
struct Piece {
    std::string name;
    Box box;
};
std::vector<Piece> InterfacePieces() {
    std::vector<Piece> pieces;
    const auto viewport = render::Screen::viewport();
    for (const auto& element :
         ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), viewport)) {
        const auto* image = element.object->GetComponent<ui::Image>();
        const auto* label = element.object->GetComponent<ui::Label>();
        const bool drawn = (image && image->enabled() && image->color.a > 0) ||
                           (label && label->enabled() && !label->text.empty());
        if (!drawn) continue;
        const Box box = PixelBox(element);
        if (box.Width() <= 0 || box.Height() <= 0) continue;
        pieces.push_back({element.object->name(), box});
    }
    return pieces;
}

// The drawing of a road mover in pixels.
Box DrawnBox(const engine::GameObject& mover) {
    const auto world = render::DrawnBounds(mover);
    if (!world) return {};
    const render::Camera* camera = render::Camera::main();
    const auto toScreen = camera->WorldToScreen(render::Screen::viewport());
    const engine::Vec2 a = toScreen.Apply(world->min);
    const engine::Vec2 b = toScreen.Apply(world->max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The share of a box that is on screen and under no interface piece, sampled on a grid.
float ShareInView(const Box& box, const std::vector<Piece>& pieces) {
    const auto view = render::Screen::viewport();
    const Box screen{view.x, view.y, view.x + view.w, view.y + view.h};
    constexpr int kColumns = 40, kRows = 16;
    int seen = 0;
    for (int i = 0; i < kColumns; ++i) {
        for (int j = 0; j < kRows; ++j) {
            const float x = box.x0 + (static_cast<float>(i) + 0.5f) * box.Width() / kColumns;
            const float y = box.y0 + (static_cast<float>(j) + 0.5f) * box.Height() / kRows;
            if (!screen.Contains(x, y)) continue;
            const bool hidden = std::any_of(pieces.begin(), pieces.end(),
                                            [&](const Piece& p) { return p.box.Contains(x, y); });
            if (!hidden) ++seen;
        }
    }
    return static_cast<float>(seen) / (kColumns * kRows);
}

}  // namespace

class RoadInViewTest : public StreetSceneTest {
protected:
    // Opens the chapter's last level (its task box is the tallest) with traffic on a window of
    // that shape; the bar is held still so that nothing ends the game while the road is
    // watched.
    void PlayLevel(const Shape& shape, int chapter, std::uint32_t seed) {
        render::Screen::SetSize(shape.width, shape.height);
        engine::Random::InitState(seed);
        StartGame(::GameType::Levels, chapter, 7, /*traffic=*/true);
        FartController::isTutor = true;
        FartController::FartProgress = 0;
    }
};

TEST_F(RoadInViewTest, EveryCoveredFrameShowsHalfACoveringCarUnderNoControl) {
    for (const Shape& shape : kShapes) {
        for (int chapter = 0; chapter < 5; ++chapter) {
            SCOPED_TRACE(std::string(shape.name) + ", chapter " + std::to_string(chapter));
            SetUp();
            PlayLevel(shape, chapter, 7u + static_cast<std::uint32_t>(chapter));
            int coveredFrames = 0;
            for (int frame = 0; frame < 60 * 40; ++frame) {
                Step();
                if (!FartController::isCovered()) continue;
                ++coveredFrames;
                const auto pieces = InterfacePieces();
                float best = 0;
                std::string seen;
                for (const auto& vehicle : VehicleController::vehicles) {
                    if (!VehicleController::Covers(*vehicle)) continue;
                    const Box box = DrawnBox(*vehicle->vehicleObject());
                    const float share = ShareInView(box, pieces);
                    if (share > best) best = share;
                    seen += vehicle->data()->vehicleName + " " + std::to_string(share) + " at x " +
                            std::to_string(vehicle->vehicleObject()->transform.position().x) +
                            ", drawn " + std::to_string(box.x0) + ".." + std::to_string(box.x1) +
                            " x " + std::to_string(box.y0) + ".." + std::to_string(box.y1) +
                            " under";
                    for (const Piece& piece : pieces) {
                        if (piece.box.Overlaps(box)) seen += " " + piece.name;
                    }
                    seen += "; ";
                }
                ASSERT_GE(best, 0.5f) << "frame " << frame << ": " << seen;
            }
            EXPECT_GT(coveredFrames, 60 * 5) << "the road was watched with traffic on it";
            TearDown();
        }
    }
}

TEST_F(RoadInViewTest, ControlsAreThumbSizedOnThePhoneAndTheTaskBoxFitsItsRows) {
    const Shape& phone = kShapes[2];
    struct Case {
        const char* name;
        int tasks;
    };
    const Case cases[] = {{"one task", 1}, {"two tasks", 2}, {"four tasks", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LevelData level;
        level.points = 20;
        const GameData::Vehicles kinds[] = {GameData::Vehicles::Taxi, GameData::Vehicles::Bus,
                                            GameData::Vehicles::Police,
                                            GameData::Vehicles::Limousine};
        for (int i = 0; i < c.tasks; ++i)
            level.tasks.push_back(MakeTask(::Tasks::Vehicle, 9, kinds[i]));
        UseLevel(0, 0, level);
        render::Screen::SetSize(phone.width, phone.height);
        StartGame(::GameType::Levels, 0, 0);

        int buttons = 0;
        for (const auto& element : ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(),
                                                             render::Screen::viewport())) {
            if (!element.object->GetComponent<ui::Button>()) continue;
            const Box box = PixelBox(element);
            EXPECT_GE(std::min(box.Width(), box.Height()), kThumbPixels - 0.01f)
                << element.object->name();
            ++buttons;
        }
        EXPECT_GE(buttons, 3) << "fart, silent fart and pause";

        // The box holds its rows and ends just below the last one.
        const auto pieces = InterfacePieces();
        const auto bar = std::find_if(pieces.begin(), pieces.end(),
                                      [](const Piece& p) { return p.name == "TaskBar"; });
        ASSERT_NE(bar, pieces.end());
        // The points target's row first, then one row per task.
        std::vector<std::string> rows = {"TaskBar/Points"};
        for (int i = 0; i < c.tasks; ++i) rows.push_back("TaskBar/Row" + std::to_string(i));
        rows.push_back("TaskBar/RuleHint");  // a fresh profile's first level game
        const float scale = render::Screen::viewport().h / 1080.0f;
        float rowsHeight = 2 * GameController::kTaskBarPadding - GameController::kTaskRowGap;
        float lastBottom = 0;
        for (const std::string& row : rows) {
            ASSERT_TRUE(Shown(row)) << row;
            rowsHeight += Object(row).GetComponent<ui::RectTransform>()->sizeDelta.y +
                          GameController::kTaskRowGap;
            const auto place = testsupport::PlaceOnScreen(Object(row), row);
            EXPECT_TRUE(bar->box.Contains(place.x, place.y - place.halfHeight)) << row;
            EXPECT_TRUE(bar->box.Contains(place.x, place.y + place.halfHeight - 0.5f)) << row;
            lastBottom = place.y + place.halfHeight;
        }
        EXPECT_NEAR(bar->box.Height(), rowsHeight * scale, 1.0f);
        EXPECT_NEAR(bar->box.y1 - lastBottom, GameController::kTaskBarPadding * scale, 1.0f);
        TearDown();
    }
}

TEST_F(RoadInViewTest, TheNotSavedBannerHangsClearOfTheStreetsInterface) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SetUp();
        LevelData level;
        level.points = 20;
        level.tasks = {MakeTask(::Tasks::Vehicle, 9, GameData::Vehicles::Taxi),
                       MakeTask(::Tasks::Vehicle, 9, GameData::Vehicles::Bus),
                       MakeTask(::Tasks::Vehicle, 9, GameData::Vehicles::Police),
                       MakeTask(::Tasks::Vehicle, 9, GameData::Vehicles::Limousine)};
        UseLevel(0, 0, level);
        render::Screen::SetSize(shape.width, shape.height);
        StartGame(::GameType::Levels, 0, 0);
        prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
            prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
        SaveStatusIndicator::Pump();
        Step();
        ASSERT_NE(SaveStatusIndicator::Current(), nullptr);
        const auto pieces = InterfacePieces();
        const auto banner = std::find_if(pieces.begin(), pieces.end(),
                                         [](const Piece& p) { return p.name == "Banner"; });
        ASSERT_NE(banner, pieces.end());
        for (const Piece& piece : pieces) {
            if (piece.name == "Banner" || piece.name == "Text") continue;
            EXPECT_FALSE(banner->box.Overlaps(piece.box)) << piece.name;
        }
        // Above the road: below the far lane's tallest car top there is nothing of it.
        const float roadTop = render::Screen::viewport().y + render::Screen::viewport().h * 0.4f;
        EXPECT_LT(banner->box.y1, roadTop);
        TearDown();
    }
}
