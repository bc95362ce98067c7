// The SDL_mixer manager on the dummy audio driver (as on CI) and without any device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/audio/RecordingAudioManager.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/backend/sdl/SdlAudioManager.h"
#include "platform/backend/sdl/SdlHaptics.h"
#include "platform/engine/Log.h"

namespace {

// Three sounds of five seconds each at a constant level. None is marked as a loop, not even the
// music.
std::shared_ptr<audio::SoundBank> Bank() {
    auto bank = std::make_shared<audio::SoundBank>();
    // Long enough to be still playing while the test looks.
    for (const char* name : {"fart1", "click1", "menu_loop"})
        bank->Add({name, 22050, false, std::vector<float>(22050 * 5, 0.2f)});
    return bank;
}

class SdlAudioManagerTest : public ::testing::Test {
protected:
    // The log capture is shared between tests, and one of them counts a message exactly, so it
    // starts empty.
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
    }
};

TEST_F(SdlAudioManagerTest, PlaysPausesAndStopsOnTheDevice) {
    // SDL reads the driver's name when audio is opened, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto manager = backend::SdlAudioManager::Open();
    // Without a device Open may hand out a recording manager, which would leave the mixer checks
    // below without meaning.
    ASSERT_EQ(dynamic_cast<audio::RecordingAudioManager*>(manager.get()), nullptr)
        << "the dummy device opens";
    manager->SetBank(Bank());
    const auto fart = manager->PlaySound("fart1");
    const auto other = manager->PlaySound("fart1");
    manager->MarkPausable(fart);
    manager->PlayMusic("menu_loop");
    // Both farts and the music each take a channel. Mix_Playing also counts paused channels, so
    // pausing does not lower it.
    EXPECT_EQ(Mix_Playing(-1), 3);
    manager->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1) << "only the pausable sound pauses";
    manager->PlayUiSound("click1");
    EXPECT_EQ(Mix_Paused(-1), 0) << "the next sound resumes it";
    manager->StopAllPausable();
    // The click had raised the count to four; stopping the one pausable fart leaves three.
    EXPECT_EQ(Mix_Playing(-1), 3)
        << "the pausable one stopped; the other, the click and the music play on";
    manager->StopMusic();
    // The music is expected on channel 0, the sounds on the channels after it.
    EXPECT_EQ(Mix_Playing(0), 0);
    manager->SetSoundVolume(0.5f);
    // A volume of -1 only asks for the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(other);
}

TEST_F(SdlAudioManagerTest, TheDeviceTakesEverySoundOfTheGame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto manager = backend::SdlAudioManager::Open();
    manager->SetBank(audio::SoundSetLoader::Load(GS_CONTENT_DIR));
    EXPECT_FALSE(engine::Log::Contains("cannot be played"));
    EXPECT_TRUE(manager->PlaySound("fart3"));
    manager->PlayMusic("atmos_village");
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlAudioManagerTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto manager = backend::SdlAudioManager::Open();
    // Only Open is meant to meet the unknown driver, so the usual one is put back at once.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(manager);
    manager->SetBank(Bank());
    // A sound still gets a valid handle without a device, so callers need no special case.
    EXPECT_TRUE(manager->PlaySound("fart1"));
    EXPECT_EQ(engine::Log::Count("runs silent"), 1u);
}

TEST_F(SdlAudioManagerTest, HapticsWithoutADeviceSkipPulses) {
    auto haptics = backend::SdlHaptics::Open();
    haptics->Pulse(audio::HapticPulse::RigidImpact);
    haptics->Pulse(audio::HapticPulse::LightImpact);
    // The machine running the test may have a haptic device, so the message is expected only where
    // there is none.
    if (!haptics->hasDevice()) {
        EXPECT_TRUE(engine::Log::Contains("no haptic device"));
    }
}

}  // namespace
