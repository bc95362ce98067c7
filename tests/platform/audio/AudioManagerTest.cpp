// The audio manager's shared rules, seen through the recording manager.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/RecordingAudioManager.h"
#include "platform/engine/Log.h"

namespace {

using Kind = audio::AudioEvent::Kind;

// Gives each test a manager that knows four names. The clips are a mere 16 samples long, since the
// recorder is asked only which names were requested and what it noted about them.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
        auto bank = std::make_shared<audio::SoundBank>();
        for (const char* name : {"fart1", "click1", "menu_loop", "atmos_desert"})
            bank->Add({name, 8000, false, std::vector<float>(16, 0.5f)});
        manager.SetBank(bank);
    }
    audio::RecordingAudioManager manager;
};

// The horn is asked for four times, three as a sound and once as a button sound, and must warn
// once in total, so the two ways of playing share one record of names already reported.
TEST_F(AudioManagerTest, UnknownNamePlaysNothingAndWarnsOncePerName) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager.PlaySound("horn_that_is_not_there"));
    manager.PlayUiSound("horn_that_is_not_there");
    manager.PlayMusic("no_music");
    EXPECT_TRUE(manager.events().empty());
    EXPECT_EQ(engine::Log::Count("horn_that_is_not_there"), 1u);
    EXPECT_TRUE(engine::Log::Contains("\"no_music\"", engine::LogLevel::Warning));
    EXPECT_TRUE(manager.currentMusic().empty());
}

// With no set there is nothing to check a name against, so the request is recorded as it comes and
// no warning is logged.
TEST_F(AudioManagerTest, WithoutASoundSetNamesPassUnjudged) {
    audio::RecordingAudioManager bare;
    EXPECT_TRUE(bare.PlaySound("anything"));
    EXPECT_EQ(bare.Names(Kind::Sound), std::vector<std::string>{"anything"});
    EXPECT_TRUE(engine::Log::Captured().empty());
}

// Playing the same name twice gives two handles, so marking the second must leave the first alone.
// Stopping the pausable sounds also removes their marks.
TEST_F(AudioManagerTest, SoundsGetTheirOwnHandlesAndOnlyMarkedOnesArePausable) {
    const auto a = manager.PlaySound("fart1");
    const auto b = manager.PlaySound("fart1");
    ASSERT_TRUE(a);
    EXPECT_NE(a, b);
    manager.MarkPausable(b);
    manager.MarkPausable({});  // an unknown name's handle is harmless
    EXPECT_FALSE(manager.IsPausable(a));
    EXPECT_TRUE(manager.IsPausable(b));
    manager.StopAllPausable();
    EXPECT_FALSE(manager.IsPausable(b));
}

// Plays one sound more than the limit, each marked pausable. The oldest mark has to go while the
// newest stays, which keeps the record from growing without end in a long session.
TEST_F(AudioManagerTest, TheRecordOfPausableSoundsIsCappedWithTheEvents) {
    const auto first = manager.PlaySound("fart1");
    manager.MarkPausable(first);
    audio::SoundHandle last;
    for (std::size_t i = 0; i < audio::RecordingAudioManager::kMaxEvents; ++i) {
        last = manager.PlaySound("fart1");
        manager.MarkPausable(last);
    }
    EXPECT_LE(manager.events().size(), audio::RecordingAudioManager::kMaxEvents);
    EXPECT_FALSE(manager.IsPausable(first));
    EXPECT_TRUE(manager.IsPausable(last));
}

// Any new sound lifts the pause, a button sound included. The Resume event comes before the sound
// that caused it, and the second Pause leaves no event.
TEST_F(AudioManagerTest, PauseHoldsUntilTheNextSoundStarts) {
    manager.PlaySound("fart1");
    manager.Pause();
    manager.Pause();  // a second release while paused changes nothing
    EXPECT_TRUE(manager.paused());
    manager.PlayUiSound("click1");
    EXPECT_FALSE(manager.paused());
    std::vector<Kind> kinds;
    for (const auto& e : manager.events()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Sound, Kind::Pause, Kind::Resume, Kind::UiSound}));
}

// There is one current music at a time: the second request takes the place of the first without a
// stop in between.
TEST_F(AudioManagerTest, ANewMusicReplacesTheOldAndStopClearsIt) {
    manager.PlayMusic("menu_loop");
    manager.PlayMusic("atmos_desert");
    EXPECT_EQ(manager.currentMusic(), "atmos_desert");
    manager.StopMusic();
    EXPECT_TRUE(manager.currentMusic().empty());
}

// Values outside the range move to the nearest limit. NaN compares false with both limits, so a
// plain clamp would let it through; it has to become 0.
TEST_F(AudioManagerTest, VolumesStayBetweenZeroAndOne) {
    const struct {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        manager.SetMusicVolume(c.asked);
        manager.SetSoundVolume(c.asked);
        EXPECT_EQ(manager.musicVolume(), c.kept) << c.asked;
        EXPECT_EQ(manager.soundVolume(), c.kept) << c.asked;
    }
}

}  // namespace

// A set handed to the device is kept by it in its own format: the manager holds names and
// lengths only. The game's start hands over the names first and the rendered set later;
// the music asked for in between starts when the samples arrive.
TEST(AudioManagerSamples, TheManagerKeepsNamesOnlyAndAStartedMusicBeginsWhenTheSetArrives) {
    // The clip has 400 samples at 8000 per second, which is the 0.05 s expected at the end.
    auto full = std::make_shared<audio::SoundBank>();
    full->Add({"menu_loop", 8000, true, std::vector<float>(400, 0.5f)});
    audio::RecordingAudioManager manager;
    // This first set knows the name but has no samples, so the request is accepted and recorded as
    // one Music event.
    manager.SetBank(full->WithoutSamples());
    manager.PlayMusic("menu_loop");
    EXPECT_EQ(manager.Count(Kind::Music), 1u);
    // The set with samples makes the manager start the current music again by itself, which raises
    // the count to 2 without another PlayMusic.
    manager.SetBank(full);
    EXPECT_EQ(manager.Count(Kind::Music), 2u) << "the music starts again with its samples";
    EXPECT_EQ(manager.currentMusic(), "menu_loop");
    ASSERT_TRUE(manager.bank());
    // Even after the full set was handed over, the manager's own copy has no samples; name, length
    // and loop flag must still be there.
    EXPECT_FALSE(manager.bank()->HasSamples());
    const audio::SoundClip* clip = manager.bank()->Find("menu_loop");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Seconds(), 0.05f);
    EXPECT_TRUE(clip->loop);
}
