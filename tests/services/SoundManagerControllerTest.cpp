/*
 * Checks which sounds, music and haptic pulses the static calls of the two controllers give. SetUp
 * installs recorders for both outputs and a bank with the sound names used here, so nothing has to
 * be played: the tests compare the recorded names, kinds, handles and pulses. The recorders have
 * to be in place before a controller is called.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "support/FreshGame.h"

namespace {

using Kind = audio::AudioEvent::Kind;
using Vibration::VibrationController;

class SoundAndHaptics : public testsupport::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        Profile::CheckData();
        auto bank = std::make_shared<audio::SoundBank>();
        // Eight equal samples will do for each sound, since the tests look at names and not at
        // what would be heard.
        for (const char* name :
             {"click1", "close_level",   "menu_loop",    "fart1",         "fart2",
              "fart3",  "fart4",         "fart5",        "fart6",         "fart7",
              "fart8",  "psh1",          "psh2",         "scream_guy",    "lose",
              "win",    "atmos_newyork", "atmos_desert", "atmos_airport", "atmos_village"})
            bank->Add({name, 8000, false, std::vector<float>(8, 0.1f)});
        sound = &audio::Audio::UseRecording();
        sound->SetBank(bank);
        haptics = &audio::Haptics::UseRecording();
    }
    audio::RecordingAudioManager* sound = nullptr;
    audio::RecordingHaptics* haptics = nullptr;
};

TEST_F(SoundAndHaptics, OverManyPressesEveryFartAndBothStealthFartsAreHeardAndPausable) {
    // A fixed seed makes each run draw the same sounds. If the eight are equally likely, one of
    // them is missed in 400 draws with a chance of (7/8)^400, which is practically nil.
    engine::Random::InitState(7);
    for (int i = 0; i < 400; ++i) {
        SoundManagerController::FartSound();
        SoundManagerController::StealthFartSound();
    }
    std::set<std::string> heard;
    for (const auto& e : sound->events()) {
        ASSERT_EQ(e.kind, Kind::Sound);
        EXPECT_TRUE(sound->IsPausable(e.handle)) << e.name;
        // The set drops the repeats, and the comparison after the loop then catches a sound that
        // is never drawn as well as one that does not belong.
        heard.insert(e.name);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"fart1", "fart2", "fart3", "fart4", "fart5", "fart6",
                                            "fart7", "fart8", "psh1", "psh2"}));
}

TEST_F(SoundAndHaptics, WithHapticsOffNoPulseAndTheClickStillSounds) {
    GameManager::SetGameVibration(false);
    SoundManagerController::ClickUiSound();
    SoundManagerController::ClickUiCloseCardSound();
    VibrationController::FartVibration();
    VibrationController::StealthFartVibration();
    VibrationController::UiVibration();
    EXPECT_TRUE(haptics->pulses().empty());
    // The setting stops the pulses alone; both clicks are still recorded, as interface sounds and
    // in the order of the calls.
    EXPECT_EQ(sound->Names(Kind::UiSound), (std::vector<std::string>{"click1", "close_level"}));
}

TEST_F(SoundAndHaptics, WithHapticsOnEachEventGivesItsPulse) {
    GameManager::SetGameVibration(true);
    SoundManagerController::ClickUiSound();
    VibrationController::FartVibration();
    VibrationController::StealthFartVibration();
    using P = audio::HapticPulse;
    // One pulse for each call, in order: the click is light, the fart rigid and the stealth fart
    // light again.
    EXPECT_EQ(haptics->pulses(), (std::vector<P>{P::LightImpact, P::RigidImpact, P::LightImpact}));
}

TEST_F(SoundAndHaptics, ChapterMusicByTableAlwaysAtHalfVolume) {
    // Chapter 4 shares the music of chapter 0, while numbers outside the table, above or below,
    // play nothing and raise no error.
    const struct {
        int chapter;
        const char* music;  // empty: none plays
    } cases[] = {{0, "atmos_newyork"},
                 {1, "atmos_desert"},
                 {2, "atmos_airport"},
                 {3, "atmos_village"},
                 {4, "atmos_newyork"},
                 {7, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        // Removes the events of the case before, so that the names read below belong to this
        // chapter.
        sound->Clear();
        sound->SetMusicVolume(0.0f);  // the player has music switched off
        SoundManagerController::BackgroundChapterMusic(c.chapter);
        // The volume goes from 0 to 0.5 even for chapters without music, so it is set whether or
        // not a track is found.
        EXPECT_EQ(sound->musicVolume(), 0.5f) << c.chapter;
        const auto played = sound->Names(Kind::Music);
        // The first character of an empty name is its terminating zero, which selects the empty
        // list.
        const std::vector<std::string> expected =
            *c.music ? std::vector<std::string>{c.music} : std::vector<std::string>{};
        EXPECT_EQ(played, expected) << c.chapter;
    }
}

TEST_F(SoundAndHaptics, MenuMusicAndTheResultSounds) {
    SoundManagerController::MenuBackgroundMusic();
    SoundManagerController::FailureSound();
    SoundManagerController::LoseGameSound();
    SoundManagerController::WinGameSound();
    // The three result sounds came after the music and must not have replaced it.
    EXPECT_EQ(sound->currentMusic(), "menu_loop");
    EXPECT_EQ(sound->Names(Kind::Sound), (std::vector<std::string>{"scream_guy", "lose", "win"}));
    for (const auto& e : sound->events()) {
        // The menu music is among the events too, and only the sounds are asked to be pausable.
        if (e.kind == Kind::Sound) {
            EXPECT_TRUE(sound->IsPausable(e.handle)) << e.name;
        }
    }
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
