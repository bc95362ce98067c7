// The no-sound notice: shown while the app asks for it, in the player's language, under the
// not-saved banner when both show, and gone when no longer wanted.
#include <gtest/gtest.h>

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
    static void Frame(bool wanted) {
        SoundStatusNotice::Pump(wanted);
        SaveStatusIndicator::Pump();
        StepFrames(1, 0.02);
    }
    // How high a banner sits on the screen (its anchor: 1 is the top edge).
    static float Height(engine::GameObject* root) {
        return root->Find("Banner")->GetComponent<ui::RectTransform>()->anchorMin.y;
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
    Localization::SetLanguage("German");
    Frame(true);
    EXPECT_EQ(Shown(), "Kein Ton: kein Audiogerät gefunden");
    Frame(false);
    Frame(false);
    EXPECT_EQ(Shown(), "<none>");
}

TEST_F(SoundStatusNoticeTest, SitsUnderTheNotSavedBannerWhenBothShow) {
    prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
        prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
    Frame(true);
    ASSERT_NE(SaveStatusIndicator::Current(), nullptr);
    ASSERT_NE(SoundStatusNotice::Current(), nullptr);
    EXPECT_LT(Height(SoundStatusNotice::Current()), Height(SaveStatusIndicator::Current()));
}

}  // namespace
