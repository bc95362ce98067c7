// The no-sound notice: shown while the app asks for it, in the player's language, clear of the
// not-saved banner when both show, and gone when no longer wanted.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/SaveStatusIndicator.h"
#include "services/SoundStatusNotice.h"
#include "support/FreshLaunch.h"

namespace {

using locale::Localization;

class SoundStatusNoticeTest : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        Localization::LoadText(
            "Key,English,German\n"
            "Audio.NoSound,No sound: no audio device was found,Kein Ton: kein Audiogerät gefunden\n"
            "Profile.NotSaving,Progress is not being saved,Der Fortschritt wird nicht "
            "gespeichert\n");
    }
    // The notice is told to go while the game still stands, so the base class tears down last. The
    // store and the language are shared by the whole program and would otherwise carry over into
    // the next test.
    void TearDown() override {
        SoundStatusNotice::Pump(false);
        prefs::Preferences::ResetToMemory();
        Localization::Reset();
        FreshLaunch::TearDown();
    }
    static std::string Shown() {
        auto* notice = SoundStatusNotice::Current();
        if (!notice) return "<none>";
        auto* label = notice->GetComponentInChildren<ui::Label>();
        return label ? label->text : "<no label>";
    }
    // Pumps both banners before the step, so that one frame can bring up either or both. The wish
    // for the notice is passed in anew each frame.
    static void Frame(bool wanted) {
        SoundStatusNotice::Pump(wanted);
        SaveStatusIndicator::Pump();
        StepFrames(1, 0.02);
    }
    // Where a banner hangs on the 1920 x 1080 canvas: its left, bottom, right and top edges.
    static std::array<float, 4> Box(engine::GameObject* root) {
        // Both banners need a child named Banner with a RectTransform, as neither lookup is
        // checked for null.
        const auto* rect = root->Find("Banner")->GetComponent<ui::RectTransform>();
        // Only anchorMin and sizeDelta are used, so the result holds for a banner centred on a
        // single anchor point. An anchor at x 0.5 gives 960, and a width of 600 then reaches from
        // 660 to 1260.
        const float x = rect->anchorMin.x * 1920, y = rect->anchorMin.y * 1080;
        const engine::Vec2 half = rect->sizeDelta * 0.5f;
        return {x - half.x, y - half.y, x + half.x, y + half.y};
    }
};

TEST_F(SoundStatusNoticeTest, ShowsWhileWantedInThePlayersLanguageAndThenGoes) {
    Frame(false);
    EXPECT_EQ(Shown(), "<none>");
    Frame(true);
    EXPECT_EQ(Shown(), "No sound: no audio device was found");
    auto* notice = SoundStatusNotice::Current();
    Frame(true);
    EXPECT_EQ(SoundStatusNotice::Current(), notice) << "one notice, not one per frame";
    // The notice is already up, so its label has to change in place.
    Localization::SetLanguage("German");
    Frame(true);
    EXPECT_EQ(Shown(), "Kein Ton: kein Audiogerät gefunden");
    // The second frame leaves time for the removal to take effect.
    Frame(false);
    Frame(false);
    EXPECT_EQ(Shown(), "<none>");
}

TEST_F(SoundStatusNoticeTest, LeavesTheNotSavedBannerUncoveredWhenBothShow) {
    prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
        prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
    // The notice is wanted and the store is not saving, so this one frame must bring up both.
    Frame(true);
    ASSERT_NE(SaveStatusIndicator::Current(), nullptr);
    ASSERT_NE(SoundStatusNotice::Current(), nullptr);
    const auto notice = Box(SoundStatusNotice::Current());
    const auto saving = Box(SaveStatusIndicator::Current());
    // Two boxes are apart if one ends before the other begins, on either axis. The indices are 0
    // left, 1 bottom, 2 right and 3 top, and edges that just touch count as apart: a top of 100
    // under a bottom of 100 passes.
    const bool apart = notice[2] <= saving[0] || saving[2] <= notice[0] || notice[3] <= saving[1] ||
                       saving[3] <= notice[1];
    EXPECT_TRUE(apart);
}

}  // namespace
