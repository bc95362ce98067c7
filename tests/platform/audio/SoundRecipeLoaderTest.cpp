/*
 * Checks the way from recipe text to samples and wave files. Recipes are parsed from JSON text,
 * rendered by the synthesizer at a rate the test picks, and exported from a sound bank to a
 * temporary directory. Rejected recipes are looked up in the captured log, which all these tests
 * share.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include <filesystem>
#include <fstream>

#include "platform/audio/SoundRecipeLoader.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/engine/Log.h"

namespace {

class SoundRecipeLoaderTest : public ::testing::Test {
protected:
    // The captured log outlives a single test, so it is emptied first; otherwise messages from an
    // earlier test could satisfy a Contains check or spoil an exact count.
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
    }
};

// Each bad entry differs from a usable recipe in one point, so a missing log line tells which
// check failed. The good entry must survive although bad ones follow it in the same book.
TEST_F(SoundRecipeLoaderTest, ABadRecipeIsLeftOutByNameAndTheRestLoad) {
    const auto book = audio::SoundRecipeLoader::FromText(R"({
        "sampleRate": 22050,
        "sounds": {
            "good": {"duration": 0.1, "layers": [{"source": "saw", "pitch": [[0, 100], [0.1, 50]]}]},
            "wrong_source": {"duration": 0.1, "layers": [{"source": "kazoo"}]},
            "no_duration": {"layers": [{"source": "sine"}]},
            "text_gain": {"duration": 0.1, "layers": [{"source": "sine", "gain": "loud"}]},
            "no_layers": {"duration": 0.1, "layers": []}
        }})");
    EXPECT_EQ(book.sampleRate, 22050);
    ASSERT_EQ(book.recipes.size(), 1u);
    EXPECT_EQ(book.recipes[0].name, "good");
    for (const char* bad : {"wrong_source", "no_duration", "text_gain", "no_layers"})
        EXPECT_TRUE(
            engine::Log::Contains(std::string("\"") + bad + "\" left out", engine::LogLevel::Error))
            << bad;
}

TEST_F(SoundRecipeLoaderTest, AnUnreadableBookGivesNoSoundsAndOneError) {
    EXPECT_TRUE(audio::SoundRecipeLoader::FromText("{ not json").recipes.empty());
    EXPECT_TRUE(audio::SoundRecipeLoader::FromFile("/nonexistent/sounds.json").recipes.empty());
    // One message for the text that does not parse and one for the missing file; a second message
    // from either call would break the count.
    EXPECT_EQ(engine::Log::Captured().size(), 2u);
}

// Half a second at 8000 samples per second gives 4000 samples. The noise is compared sample by
// sample between two renderings, so its random sequence must start the same way each time.
TEST_F(SoundRecipeLoaderTest, RenderingIsDeterministicAndFollowsTheRecipe) {
    const auto book = audio::SoundRecipeLoader::FromText(R"({"sounds": {
        "hiss": {"duration": 0.5, "peak": 0.25, "layers": [{"source": "noise"}]},
        "tick": {"duration": 0.05, "peak": 0, "layers": [{"source": "sine", "pitch": 1000, "gain": 0.1}]}}})");
    const audio::SoundSynthesizer synth(8000);
    const auto first = synth.RenderAll(book.recipes);
    const auto second = synth.RenderAll(book.recipes);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].samples, second[0].samples);
    EXPECT_EQ(first[0].samples.size(), 4000u);
    float peak = 0;
    for (float s : first[0].samples) peak = std::max(peak, std::abs(s));
    // The peak value in the recipe sets the loudest sample, whatever the layer's own level was.
    EXPECT_NEAR(peak, 0.25f, 1e-4f);
    // Peak 0 keeps the raw level.
    float raw = 0;
    for (float s : first[1].samples) raw = std::max(raw, std::abs(s));
    EXPECT_NEAR(raw, 0.1f, 0.01f);
}

TEST_F(SoundRecipeLoaderTest, ExportWritesOneWaveFilePerSoundAndRefusesPathNames) {
    // The process id in the name keeps test runs that happen side by side out of each other's
    // directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("gs-export-" + std::to_string(::getpid()));
    audio::SoundBank bank;
    bank.Add({"fart1", 8000, false, std::vector<float>(100, 0.5f)});
    // Joined to the directory, this name would land one level above it. Export must refuse it and
    // return false, yet still write the other sound.
    bank.Add({"../escape", 8000, false, std::vector<float>(10, 0.1f)});
    EXPECT_FALSE(audio::SoundSetLoader::Export(bank, dir));
    ASSERT_TRUE(std::filesystem::exists(dir / "fart1.wav"));
    // 44 bytes of wave header, then 100 samples at 2 bytes each.
    EXPECT_EQ(std::filesystem::file_size(dir / "fart1.wav"), 44u + 200u);
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.wav"));
    // A wave file starts with RIFF, then a four-byte size, then WAVE, so the second tag is read at
    // offset 8.
    std::ifstream in(dir / "fart1.wav", std::ios::binary);
    char header[12] = {};
    in.read(header, 12);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    std::filesystem::remove_all(dir);
}

}  // namespace
