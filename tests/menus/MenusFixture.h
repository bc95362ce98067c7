/*
 * Prepares menu tests by swapping the platform services for recording ones and offers helpers that
 * advance the game in whole frames at 60 per second. A derived SetUp has to call this one before
 * it uses `ads` or `analytics`, which are null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "menus/TimersHelper.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/RecordingAudioManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RecordingAdService.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "support/FreshStreetGame.h"

// A fresh launch on an empty in-memory profile with the real localisation sheet, recording
// sound, haptics, analytics and ads, and the device clock set to a known moment.
class MenusTest : public testsupport::FreshStreetGame {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        testsupport::FreshStreetGame::SetUp();
        audio::Audio::UseRecording();
        audio::Haptics::UseRecording();
        analytics = &sdk::Analytics::UseRecording();
        analytics->SetCollectionEnabled(true);
        ads = &sdk::Ads::UseRecording();
        // A failed assertion leaves only this function, so the clock and profile steps below are
        // skipped.
        ASSERT_TRUE(locale::Localization::LoadSheet("Localization"));
        // Set before CheckData, so that a time read there is already the known one.
        engine::DeviceClock::Set(kStart);
        Profile::CheckData();
    }

    // The downcast is valid only once SetUp has installed the recording manager.
    static audio::RecordingAudioManager& Audio() {
        return static_cast<audio::RecordingAudioManager&>(audio::Audio::Manager());
    }
    static void Step(int frames = 1) { StepFrames(frames, kFrame); }
    // Rounds to the nearest frame: 0.6 s gives 36 frames and 1.05 s gives 63. Tests move the
    // device clock separately.
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    static inline const engine::DeviceClock::LocalTime kStart =
        engine::DeviceClock::At(2026, 12, 23, 12, 0, 0);

    sdk::RecordingAnalytics* analytics = nullptr;
    sdk::RecordingAdService* ads = nullptr;
};
