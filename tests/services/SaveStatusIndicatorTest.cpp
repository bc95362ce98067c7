/*
 * Checks the banner that warns the player while progress is not saved. The tests change the
 * preferences store or the language, run frames and read the label back; each frame pumps the
 * indicator before the game steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Label.h"
#include "services/SaveStatusIndicator.h"
#include "support/FreshGame.h"

namespace {

using locale::Localization;

class SaveStatusIndicatorTest : public testsupport::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        Localization::LoadText(
            "Key,English,German\nProfile.NotSaving,Progress is not being saved,"
            "Der Fortschritt wird nicht gespeichert\n");
    }
    // Tells a missing banner from one without a label, so a failed comparison names the cause.
    static std::string Shown() {
        auto* banner = SaveStatusIndicator::Current();
        if (!banner) return "<none>";
        auto* label = banner->GetComponentInChildren<ui::Label>();
        return label ? label->text : "<no label>";
    }
    static void Frame() {
        SaveStatusIndicator::Pump();
        StepFrames(1, 0.02);
    }
};

TEST_F(SaveStatusIndicatorTest, ShowsWhileProgressIsNotSavedInThePlayersLanguage) {
    Frame();
    EXPECT_EQ(Shown(), "<none>") << "nothing while the store saves";

    // A store of this kind brings the banner up, and ResetToMemory below takes it away again.
    prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
        prefs::MemoryPreferencesStore::Kind::StandInForTheFile));
    Frame();
    EXPECT_EQ(Shown(), "Progress is not being saved");
    auto* banner = SaveStatusIndicator::Current();
    Frame();
    EXPECT_EQ(SaveStatusIndicator::Current(), banner) << "one banner, not one per frame";

    // The banner already stands, so its label has to follow the new language.
    Localization::SetLanguage("German");
    Frame();
    EXPECT_EQ(Shown(), "Der Fortschritt wird nicht gespeichert");

    prefs::Preferences::ResetToMemory();  // saving again
    // Two frames leave time for the removal to take effect.
    Frame();
    Frame();
    EXPECT_EQ(Shown(), "<none>");
}

}  // namespace
