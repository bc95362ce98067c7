// The game's sound set as rendered from content/sounds.json.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/audio/SoundAnalysis.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/engine/Log.h"

namespace {

// The set is rendered once per run; whether its recipes logged an error is kept with it, since
// other tests in the same run log lines of their own.
struct RenderedSet {
    std::shared_ptr<const audio::SoundBank> bank;
    bool recipeErrors = false;
};
const RenderedSet& Rendered() {
    static const RenderedSet set = [] {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
        RenderedSet rendered{audio::SoundSetLoader::Load(GS_CONTENT_DIR)};
        rendered.recipeErrors = engine::Log::Contains("Sound recipes", engine::LogLevel::Error);
        return rendered;
    }();
    return set;
}
const audio::SoundBank& Bank() {
    return *Rendered().bank;
}

const std::vector<float>& Samples(const std::string& name) {
    const audio::SoundClip* clip = Bank().Find(name);
    if (!clip) throw std::runtime_error("no sound " + name);
    return clip->samples;
}

int Rate() {
    return Bank().Clips().begin()->second.sampleRate;
}

const std::vector<std::string> kFarts = {"fart1", "fart2", "fart3", "fart4",
                                         "fart5", "fart6", "fart7", "fart8"};
const std::vector<std::string> kStealth = {"psh1", "psh2"};
const std::vector<std::string> kLoops = {"menu_loop", "atmos_newyork", "atmos_desert",
                                         "atmos_airport", "atmos_village"};

// Every sound name that some content file gives a road mover or a sidewalk element.
void CollectContentSounds(const nlohmann::json& j, std::set<std::string>& names) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if ((key == "vehicleSound" || key == "elementSound") && value.is_string())
                names.insert(value.get<std::string>());
            else
                CollectContentSounds(value, names);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectContentSounds(value, names);
    }
}

}  // namespace

TEST(SoundSet, HoldsEveryNameTheGamePlays) {
    std::set<std::string> wanted = {
        "click1",        "close_level",  "menu_loop",     "scream_guy",    "lose",       "win",
        "atmos_newyork", "atmos_desert", "atmos_airport", "atmos_village", "taxi_yellow"};
    wanted.insert(kFarts.begin(), kFarts.end());
    wanted.insert(kStealth.begin(), kStealth.end());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GS_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectContentSounds(nlohmann::json::parse(in, nullptr, false), wanted);
    }
    for (const auto& name : wanted) EXPECT_TRUE(Bank().Has(name)) << name;
    EXPECT_FALSE(Rendered().recipeErrors);
}

TEST(SoundSet, EverySoundIsAudibleAndNeverClips) {
    for (const auto& [name, clip] : Bank().Clips()) {
        ASSERT_FALSE(clip.samples.empty()) << name;
        const bool finite = std::all_of(clip.samples.begin(), clip.samples.end(),
                                        [](float s) { return std::isfinite(s); });
        EXPECT_TRUE(finite) << name;
        EXPECT_LE(audiotest::Peak(clip.samples), 1.0f) << name;
        EXPECT_GT(audiotest::Rms(clip.samples), 0.01f) << name;
    }
}

// Each fart must be told apart by ear: by how long it sounds or by how bright it is.
TEST(SoundSet, EachFartIsDistinctAndLowPitched) {
    struct Measure {
        std::string name;
        float seconds, centroid;
    };
    std::vector<Measure> farts;
    for (const auto& name : kFarts) {
        const auto& s = Samples(name);
        farts.push_back(
            {name, audiotest::AudibleSeconds(s, Rate()), audiotest::SpectralCentroid(s, Rate())});
        // A fart is a low sound: most of its energy well below the hiss of a stealth fart.
        EXPECT_LT(farts.back().centroid, 1500.0f) << name;
        EXPECT_GT(audiotest::Peak(s), 0.6f) << name;
    }
    for (std::size_t a = 0; a < farts.size(); ++a) {
        for (std::size_t b = a + 1; b < farts.size(); ++b) {
            const auto& x = farts[a];
            const auto& y = farts[b];
            const float durationGap =
                std::abs(x.seconds - y.seconds) / std::max(x.seconds, y.seconds);
            const float brightnessGap =
                std::abs(x.centroid - y.centroid) / std::max(x.centroid, y.centroid);
            EXPECT_TRUE(durationGap >= 0.1f || brightnessGap >= 0.15f)
                << x.name << " (" << x.seconds << " s, " << x.centroid << " Hz) and " << y.name
                << " (" << y.seconds << " s, " << y.centroid << " Hz) sound alike";
        }
    }
}

// The stealth fart is a hiss, not a rumble, but it is heard at the level of the other farts:
// no quieter than 3 dB under the quietest of them and no louder than the loudest.
TEST(SoundSet, StealthFartsAreHissesAsLoudAsTheFarts) {
    float quietestFart = 1, loudestFart = 0;
    for (const auto& name : kFarts) {
        quietestFart = std::min(quietestFart, audiotest::Rms(Samples(name)));
        loudestFart = std::max(loudestFart, audiotest::Rms(Samples(name)));
    }
    for (const auto& name : kStealth) {
        const auto& s = Samples(name);
        EXPECT_GE(audiotest::Rms(s), quietestFart * 0.7f) << name;
        EXPECT_LE(audiotest::Rms(s), loudestFart) << name;
        EXPECT_GT(audiotest::SpectralCentroid(s, Rate()), 2500.0f) << name;
    }
}

// A loop that jumps between its last and its first sample clicks on every turn.
TEST(SoundSet, LoopsRunOnWithoutAClick) {
    for (const auto& name : kLoops) {
        const audio::SoundClip& clip = *Bank().Find(name);
        EXPECT_TRUE(clip.loop) << name;
        const auto& s = clip.samples;
        const float seam = std::abs(s.front() - s.back());
        EXPECT_LE(seam, std::max(audiotest::TypicalMaxStep(s), 0.002f))
            << name << " jumps by " << seam;
        // The seam sits inside the sound, not in a silence that hides it.
        EXPECT_GT(audiotest::Rms(std::vector<float>(s.end() - 4410, s.end())), 0.01f) << name;
    }
}

TEST(SoundSet, OneShotsStartAndEndInSilence) {
    for (const auto& [name, clip] : Bank().Clips()) {
        if (clip.loop) continue;
        EXPECT_NEAR(clip.samples.front(), 0.0f, 1e-3f) << name;
        EXPECT_NEAR(clip.samples.back(), 0.0f, 1e-3f) << name;
    }
}

TEST(SoundSet, RenderedInTheBackgroundItIsTheSameSetAndItsNamesAreKnownAtOnce) {
    auto rendering = audio::SoundSetLoader::LoadInBackground(GS_CONTENT_DIR);
    const auto names = audio::SoundSetLoader::LoadNames(GS_CONTENT_DIR);
    ASSERT_TRUE(rendering.names && names);
    EXPECT_FALSE(rendering.names->HasSamples());
    EXPECT_EQ(rendering.names->Names(), Bank().Names());
    EXPECT_EQ(names->Names(), Bank().Names());
    const auto bank = rendering.bank.get();
    ASSERT_TRUE(bank);
    for (const auto& [name, clip] : Bank().Clips()) {
        const audio::SoundClip* same = bank->Find(name);
        ASSERT_TRUE(same) << name;
        EXPECT_EQ(same->samples, clip.samples) << name;
        EXPECT_NEAR(names->Find(name)->Seconds(), clip.Seconds(), 0.3f) << name;
    }
}
