// The not-saved and no-sound banners, both at once, cover none of the controls and figures of
// the screen they show over (its buttons, its coin and level boxes, its texts): the start-up
// scene, the main menu with and without the daily reward a new profile meets there, the level
// page and the hero screen, read left to right and right to left, on a phone in landscape.
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "scenes/MenuSceneFixture.h"
#include "services/SaveStatusIndicator.h"
#include "services/SoundStatusNotice.h"

namespace {

constexpr render::ScreenRect kPhoneView{0, 0, 693, 390};

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box PixelBox(const ui::LayoutElement& e) {
    const engine::Vec2 a = e.toScreen.Apply(e.rectMin), b = e.toScreen.Apply(e.rectMax);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool InBanner(const engine::GameObject* object) {
    for (; object; object = object->parent())
        if (object->name() == SaveStatusIndicator::kObjectName ||
            object->name() == SoundStatusNotice::kObjectName)
            return true;
    return false;
}

enum class Reach { Open, LaunchWithDailyReward, LaunchAndCloseDailyReward };
struct Screen {
    const char* name;
    const char* scene;
    Reach reach;
};
constexpr Screen kScreens[] = {
    {"start-up", LoadingScreen::PlumvaleScenes::SplashScene, Reach::Open},
    {"main menu under the daily reward", nullptr, Reach::LaunchWithDailyReward},
    {"main menu", nullptr, Reach::LaunchAndCloseDailyReward},
    {"level page", LoadingScreen::PlumvaleScenes::ChooseLevelsScene, Reach::Open},
    {"hero screen", LoadingScreen::PlumvaleScenes::ChooseCharacterScene, Reach::Open},
};

}  // namespace

class StatusBannerPlaceTest : public MenuSceneTest {
protected:
    void Reach(const Screen& screen) {
        if (screen.reach == Reach::Open) {
            ASSERT_TRUE(engine::SceneManager::Open(screen.scene));
            Step();
            return;
        }
        LaunchToMainMenu();
        if (screen.reach == Reach::LaunchAndCloseDailyReward) CloseDailyRewards();
    }
};

TEST_F(StatusBannerPlaceTest, BothBannersCoverNoControlAndNoFigureOfTheScreen) {
    for (const char* language : {"English", "Arabic"}) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.name) + " in " + language);
            SetUp();
            ASSERT_TRUE(locale::Localization::SetLanguage(language));
            render::Screen::SetSize(kPhoneView.w, kPhoneView.h);
            Reach(screen);
            prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
                prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
            SaveStatusIndicator::Pump();
            SoundStatusNotice::Pump(true);
            Step();
            std::vector<Box> banners, covered;
            std::vector<std::string> names;
            for (const ui::LayoutElement& e :
                 ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(), kPhoneView)) {
                const Box box = PixelBox(e);
                if (InBanner(e.object)) {
                    if (e.object->name() == "Banner") banners.push_back(box);
                    continue;
                }
                const auto* label = e.object->GetComponent<ui::Label>();
                const bool text = label && label->enabled() && !label->text.empty();
                // A panel's dimmed background takes taps on the whole screen; it is no control.
                const bool wholeScreen =
                    box.x1 - box.x0 >= kPhoneView.w - 1 && box.y1 - box.y0 >= kPhoneView.h - 1;
                if (!text && (!e.object->GetComponent<ui::Selectable>() || wholeScreen)) continue;
                covered.push_back(box);
                names.push_back(e.object->name() + (text ? " \"" + label->text + "\"" : ""));
            }
            ASSERT_EQ(banners.size(), 2u);
            EXPECT_FALSE(banners[0].Overlaps(banners[1]));
            for (std::size_t i = 0; i < covered.size(); ++i)
                for (const Box& banner : banners)
                    EXPECT_FALSE(banner.Overlaps(covered[i])) << names[i];
            SoundStatusNotice::Pump(false);
            TearDown();
        }
    }
}
