// The street screen in each of the 13 languages as the software renderer draws it on a 1280 x
// 720 and an 854 x 480 screen: the HUD of a level game at 590 of 1300 points, the pause panel,
// the lose panel with and without a new record, the win panel and the rate panel over it; and a
// record game's HUD and lose panel. On each, every label that shows (whatever labels the panel
// has, so lines added later are held to the same rule) is measured on the picture: its text
// comes from the sheet (or is a number), its inked pixels lie inside its box, inside the picture
// it sits on and inside the screen, and no two labels' texts touch. The pictures are written to
// test-output/street-panels/ in the build folder to be looked at.
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "DrawnLabels.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/engine/Utf8.h"
#include "platform/locale/Localization.h"
#include "scenes/StreetSceneFixture.h"

namespace {

// A laptop's window and a small phone's screen, where text is drawn at fewer pixels and its
// sizes round differently.
struct Window {
    const char* name;
    int width, height;
};
void PrintTo(const Window& c, std::ostream* os) {
    *os << c.name;
}
constexpr Window kWindows[] = {{"720p", 1280, 720}, {"480p", 854, 480}};
constexpr int kTarget = 1300, kPoints = 590, kRecordPoints = 12345;

std::string Describe(const render::ScreenRect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
    return out.str();
}

// A number, a count or a score: the only texts that need no key of the sheet.
bool IsNumber(const std::string& text) {
    return text.find_first_not_of("0123456789 /+-.,:%") == std::string::npos;
}

bool FromTheSheet(const ui::Label& label) {
    if (label.textKey().empty()) return IsNumber(label.text);
    const std::string key =
        label.textCount() ? locale::Localization::CountedKey(label.textKey(), *label.textCount())
                          : label.textKey();
    return locale::Localization::HasKey(key) && label.text != key;
}

// The sheet as the content has it: another test of the same run may have left another.
void LoadTheSheet() {
    ASSERT_TRUE(
        locale::Localization::Load(std::filesystem::path(GS_CONTENT_DIR) / "Localization.csv"));
}

// The longest level the content has (three rows and a points target), with a target and
// objectives of more digits.
LevelData LongLevel() {
    LevelData level = *GameManager::chapters[0]->levels[7];
    level.points = kTarget;
    for (auto& task : level.tasks) {
        auto copy = std::make_shared<TaskData>(*task);
        copy->objective = 25;
        task = copy;
    }
    return level;
}

}  // namespace

class StreetPanelsPicture : public StreetSceneTest,
                            public testing::WithParamInterface<std::tuple<std::string, Window>> {
protected:
    static const std::string& Language() { return std::get<0>(GetParam()); }

    void TearDown() override {
        StreetSceneTest::TearDown();
        locale::Localization::SetLanguage("English");
    }

    // A fresh game in the language under test, with `previousScore` as its best so far.
    void Start(int previousScore, ::GameType type = ::GameType::Levels, float points = kPoints) {
        SetUp();
        LoadTheSheet();
        ASSERT_TRUE(locale::Localization::SetLanguage(Language()));
        scenes::StreetSelection::HandOverCatalogues();
        UseLevel(0, 0, LongLevel());
        StartGame(type, 0, 0);
        GameManager::PreviousScore = previousScore;
        GamePoints::PointsGame = points;
        GameManager::SetVehiclesCaught(12);
        Step(2);
    }
    // Until the result panel is in: the 3 s wait and its slide.
    static void LoseAndWait() {
        FartController::FartProgress = 100;
        Step(2);
        StepSeconds(4);
    }

    // Draws the screen, keeps the picture and measures every label showing under `root`.
    void ExpectEveryLabelReadable(const std::string& root, const std::string& state) {
        picture_->RenderNow();
        const std::filesystem::path folder =
            std::filesystem::path(GS_TEST_OUTPUT) / "street-panels";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture_->SavePng(
            folder / (Language() + "-" + std::get<1>(GetParam()).name + "-" + state + ".png")));

        const render::ScreenRect screen = picture_->lastDrawList().viewport;
        const auto labels = drawn_.Under(Object(root), screen);
        ASSERT_FALSE(labels.empty()) << state;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const DrawnLabel& a = labels[i];
            const std::string where =
                state + " " + a.path + " \"" + a.label->text + "\" ink " + Describe(a.ink);
            EXPECT_TRUE(FromTheSheet(*a.label)) << where << ": not a text of the sheet";
            EXPECT_GT(a.ink.w, 0) << where << ": draws nothing";
            EXPECT_TRUE(Inside(a.ink, a.box)) << where << ": out of its box " << Describe(a.box);
            EXPECT_TRUE(Inside(a.ink, a.backing))
                << where << ": off the picture under it " << Describe(a.backing);
            EXPECT_TRUE(Inside(a.ink, screen, 0)) << where << ": off the screen";
            for (char32_t c : engine::Utf8::Decode(a.label->text))
                EXPECT_TRUE(AFontDraws(drawn_.fonts(), c))
                    << where << ": no font draws U+" << std::hex << static_cast<unsigned>(c);
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(a.ink, labels[j].ink))
                    << where << " touches " << labels[j].path << " \"" << labels[j].label->text
                    << "\" ink " << Describe(labels[j].ink);
        }
    }

    std::unique_ptr<backend::OffscreenBackend> picture_ = backend::OffscreenBackend::Open(
        std::get<1>(GetParam()).width, std::get<1>(GetParam()).height);
    DrawnLabels drawn_;
};

TEST_P(StreetPanelsPicture, EveryLabelOfTheHudAndPanelsFitsAndStandsApart) {
    ASSERT_TRUE(picture_);
    Start(/*previousScore=*/100);
    const std::string screen = Game().canvas->name();
    ExpectEveryLabelReadable(screen, "hud");

    ASSERT_TRUE(Click("PauseButton"));
    StepSeconds(1);
    ExpectEveryLabelReadable("PausePanel", "pause");
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    StepSeconds(1.2);

    LoseAndWait();
    ASSERT_TRUE(Shown("LosePanel/Body/NewRecord"));
    ExpectEveryLabelReadable("LosePanel", "lose-record");
    TearDown();

    Start(/*previousScore=*/5000);
    LoseAndWait();
    ASSERT_TRUE(Shown("LosePanel"));
    ASSERT_FALSE(Shown("LosePanel/Body/NewRecord"));
    ExpectEveryLabelReadable("LosePanel", "lose");
    TearDown();

    Start(/*previousScore=*/100);
    GamePoints::PointsGame = kTarget;
    GameManager::SetVehiclesCaught(25);
    GameManager::SetSubsidiariesCaught(25);
    GameManager::SetSidewalksCaught(25);
    Step();
    StepSeconds(4);
    ASSERT_TRUE(Shown("WinPanel/Body/NewRecord"));
    ExpectEveryLabelReadable("WinPanel", "win");

    // Every few wins the rate panel comes up over the win panel.
    Object("RatePanel").SetActive(true);
    ExpectEveryLabelReadable("RatePanel", "rate");
    TearDown();

    // A record game: points only, five digits of them.
    Start(/*previousScore=*/100, ::GameType::Record, kRecordPoints);
    ExpectEveryLabelReadable(screen, "record-hud");
    LoseAndWait();
    ASSERT_TRUE(Shown("LosePanel"));
    // A first high score asks for a rating over the panel; asked later, it goes.
    if (Shown("RatePanel")) {
        ASSERT_TRUE(Click("RatePanel/Body/Later"));
        StepSeconds(1);
    }
    ExpectEveryLabelReadable("LosePanel", "record-lose");
}

// The sheet's languages (the sheet is read only when a test starts).
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, StreetPanelsPicture,
    testing::Combine(testing::Values("English", "Russian", "Arabic", "German", "Spanish", "French",
                                     "Indonesian", "Hebrew", "Japanese", "Korean", "Portuguese",
                                     "Vietnamese", "Chinese"),
                     testing::ValuesIn(kWindows)),
    [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param).name; });

class StreetScreenTexts : public StreetSceneTest {};

// Hidden parts included (the loading screen, the continue button, the tutorial's messages):
// a label of the street screen either names a key of the sheet or shows a number.
TEST_F(StreetScreenTexts, EveryLabelNamesAKeyOfTheSheetOrShowsANumber) {
    LoadTheSheet();
    StartGame(::GameType::Levels, 0, 7);
    const auto labels = Game().canvas->GetComponentsInChildren<ui::Label>(/*includeInactive=*/true);
    ASSERT_GT(labels.size(), 40u);
    for (const ui::Label* label : labels)
        EXPECT_TRUE(FromTheSheet(*label))
            << label->gameObject().name() << " \"" << label->text << "\"";
}
