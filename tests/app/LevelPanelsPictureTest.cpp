// Both level panels in each of the 13 languages as the software renderer draws them on a
// 1280 x 720 window: what the level asks, in words with its pictures ("Score 42 points",
// "Catch 1 taxi"), and on a won level the best score and what each task collected. Every label
// that shows is measured on the picture: inked inside its box and the panel, clear of every
// other label; the panels' figures ("640/42") are one label each, so in Arabic and Hebrew they
// read in the same order as in English. The pictures are written to test-output/level-panels/.
#include <filesystem>
#include <string>

#include "DrawnLabels.h"
#include "core/content/Content.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/locale/Localization.h"
#include "platform/text/TextLayout.h"
#include "scenes/ChooseScreenFixture.h"

namespace {

// The figure's runs in the order they are drawn, left to right: "640/42" stays one run that
// begins with the best score, also inside a right-to-left paragraph.
std::string DrawnOrder(const ui::Label& label, backend::SdlFonts& fonts) {
    text::TextLayout::Box box;
    box.width = 1000;
    box.height = 200;
    box.wrap = false;
    const text::TextBlock block = text::TextLayout::Layout(
        label.text, static_cast<float>(backend::SdlFonts::PixelSize(label.fontSize)), label.bold,
        box, fonts);
    std::string drawn;
    for (const text::PlacedRun& run : block.runs) drawn += run.run.utf8;
    return drawn;
}

}  // namespace

class LevelPanelsPicture : public ChooseScreenTest,
                           public testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        locale::Localization::SetLanguage("English");
        ChooseScreenTest::TearDown();
    }

    void ExpectEveryLabelReadable(const std::string& panel, const std::string& state) {
        picture_->RenderNow();
        const auto folder = std::filesystem::path(GS_TEST_OUTPUT) / "level-panels";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture_->SavePng(folder / (std::string(GetParam()) + "-" + state + ".png")));
        const render::ScreenRect screen = picture_->lastDrawList().viewport;
        const auto labels = drawn_.Under(Object(panel + "/Body"), screen);
        ASSERT_FALSE(labels.empty());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const DrawnLabel& a = labels[i];
            const std::string where = state + " " + a.path + " \"" + a.label->text + "\"";
            EXPECT_GT(a.ink.w, 0) << where << ": draws nothing";
            EXPECT_TRUE(Inside(a.ink, a.box)) << where << ": out of its box";
            EXPECT_TRUE(Inside(a.ink, a.backing)) << where << ": off the picture under it";
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(a.ink, labels[j].ink))
                    << where << " touches " << labels[j].path << " \"" << labels[j].label->text
                    << "\"";
        }
    }

    std::unique_ptr<backend::OffscreenBackend> picture_ =
        backend::OffscreenBackend::Open(1280, 720);
    DrawnLabels drawn_;
};

TEST_P(LevelPanelsPicture, ThePanelsSayWhatTheLevelAsksAndEveryTextFits) {
    ASSERT_TRUE(picture_);
    ASSERT_TRUE(locale::Localization::SetLanguage(GetParam()));
    GameManager::GetChapters();
    Win(0, 0, 2, 640);
    Open("ChooseLevelsScene");

    ASSERT_TRUE(Click("Chapters/Chapter1/Cards/Card1"));
    StepSeconds(1);
    EXPECT_EQ(Text("NewLevelPanel/Body/Tasks/Points/Objective"),
              locale::Localization::Counted("Task.Points", 61));
    EXPECT_EQ(Text("NewLevelPanel/Body/Tasks/Row0/Objective"),
              locale::Localization::Counted("Task.Vehicle.Bus", 1));
    ExpectEveryLabelReadable("NewLevelPanel", "new");
    ASSERT_TRUE(Click("NewLevelPanel/Body/Close"));
    StepSeconds(1.2);

    ASSERT_TRUE(Click("Chapters/Chapter1/Cards/Card0"));
    StepSeconds(1);
    const std::string score = "CompleteLevelPanel/Body/Tasks/Points/Collected";
    const std::string figure =
        "640/" + std::to_string(Content::Get().chapters[0]->levels[0]->points);
    EXPECT_EQ(Text(score), figure);
    EXPECT_EQ(DrawnOrder(Get<ui::Label>(score), drawn_.fonts()), figure);
    const std::string task = "CompleteLevelPanel/Body/Tasks/Row0/Collected";
    EXPECT_EQ(DrawnOrder(Get<ui::Label>(task), drawn_.fonts()), "0/1");
    ExpectEveryLabelReadable("CompleteLevelPanel", "completed");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LevelPanelsPicture,
                         testing::Values("English", "Russian", "Arabic", "German", "Spanish",
                                         "French", "Indonesian", "Hebrew", "Japanese", "Korean",
                                         "Portuguese", "Vietnamese", "Chinese"));
