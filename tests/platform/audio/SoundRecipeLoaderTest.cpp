/*
 * Feeds small JSON books to the recipe loader and checks the recipes that come out, then follows
 * them through the synthesizer and checks the export of a sound bank to wave files. Faults in a
 * book show up as missing recipes and as lines in the captured log, so the tests read both.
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
    // The log capture is shared by the whole process. Without clearing it, lines of an earlier
    // test would satisfy Contains or upset the exact count of captured lines.
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
    }
};

// Each bad entry breaks one rule: an unknown source, a missing duration, text where a number
// belongs, and an empty layer list. One bad layer value drops the whole recipe, not just that
// layer.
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
    // Has to stop the test on failure, because the next line indexes the first recipe.
    ASSERT_EQ(book.recipes.size(), 1u);
    EXPECT_EQ(book.recipes[0].name, "good");
    for (const char* bad : {"wrong_source", "no_duration", "text_gain", "no_layers"})
        EXPECT_TRUE(
            engine::Log::Contains(std::string("\"") + bad + "\" left out", engine::LogLevel::Error))
            << bad;
}

TEST_F(SoundRecipeLoaderTest, EveryMemberTheBookNamesReachesTheRecipeAndTheRestKeepDefaults) {
    const auto book = audio::SoundRecipeLoader::FromText(R"({"sounds": {
        "named": {"duration": 2, "loop": true, "crossfade": 0.5, "peak": 0.5, "seed": 7,
                  "layers": [{"source": "square", "pitch": [[0, 100], [1, 200]], "envelope": 0.5,
                              "filter": {"type": "highpass", "cutoff": 300, "q": 2},
                              "vibrato": {"rate": 5, "depth": 0.1},
                              "flutter": {"rate": 20, "depth": 0.3},
                              "jitter": 0.2, "jitterRate": 10, "pulseWidth": 0.25,
                              "start": 0.5, "length": 1, "gain": 0.75}]},
        "plain": {"duration": 1, "layers": [{"filter": {}}]}}})");
    ASSERT_EQ(book.recipes.size(), 2u);
    const audio::SoundRecipe& named = book.recipes[0];
    EXPECT_TRUE(named.loop);
    EXPECT_EQ(named.crossfade, 0.5f);
    EXPECT_EQ(named.peak, 0.5f);
    EXPECT_EQ(named.seed, 7u);
    const audio::LayerRecipe& layer = named.layers.at(0);
    EXPECT_EQ(layer.source, audio::Source::Square);
    // The curve runs from 100 at 0 s to 200 at 1 s, so a straight line between the points gives
    // 150 halfway.
    EXPECT_EQ(layer.pitch.At(0.5f), 150);
    // The book gives the envelope as a bare number, which is read as a curve with that value; the
    // cutoff below works the same way.
    EXPECT_EQ(layer.envelope.At(0), 0.5f);
    EXPECT_EQ(layer.filter.type, audio::FilterRecipe::Type::Highpass);
    EXPECT_EQ(layer.filter.cutoff.At(0), 300);
    EXPECT_EQ(layer.filter.q, 2);
    EXPECT_EQ(layer.vibrato.rate, 5);
    EXPECT_EQ(layer.vibrato.depth, 0.1f);
    EXPECT_EQ(layer.flutter.rate, 20);
    EXPECT_EQ(layer.flutter.depth, 0.3f);
    EXPECT_EQ(layer.jitter, 0.2f);
    EXPECT_EQ(layer.jitterRate, 10);
    EXPECT_EQ(layer.pulseWidth, 0.25f);
    EXPECT_EQ(layer.start, 0.5f);
    EXPECT_EQ(layer.length, 1);
    EXPECT_EQ(layer.gain, 0.75f);

    const audio::SoundRecipe& plain = book.recipes[1];
    // Expected values come from default-built recipes and not from literals, so changing a default
    // in the structs needs no change here.
    const audio::SoundRecipe recipeDefaults;
    const audio::LayerRecipe layerDefaults;
    EXPECT_EQ(plain.loop, recipeDefaults.loop);
    EXPECT_EQ(plain.crossfade, recipeDefaults.crossfade);
    EXPECT_EQ(plain.peak, recipeDefaults.peak);
    const audio::LayerRecipe& bare = plain.layers.at(0);
    EXPECT_EQ(bare.source, audio::Source::Sine);
    EXPECT_EQ(bare.pitch.At(0), layerDefaults.pitch.At(0));
    // The plain layer's filter object is empty, yet its presence alone selects the low-pass, while
    // q and cutoff keep the defaults.
    EXPECT_EQ(bare.filter.type, audio::FilterRecipe::Type::Lowpass) << "a filter is a low-pass";
    EXPECT_EQ(bare.filter.q, layerDefaults.filter.q);
    EXPECT_EQ(bare.filter.cutoff.At(0), layerDefaults.filter.cutoff.At(0));
    EXPECT_EQ(bare.jitterRate, layerDefaults.jitterRate);
    EXPECT_EQ(bare.pulseWidth, layerDefaults.pulseWidth);
    EXPECT_EQ(bare.gain, layerDefaults.gain);
}

TEST_F(SoundRecipeLoaderTest, AnUnreadableBookGivesNoSoundsAndOneError) {
    EXPECT_TRUE(audio::SoundRecipeLoader::FromText("{ not json").recipes.empty());
    EXPECT_TRUE(audio::SoundRecipeLoader::FromFile("/nonexistent/sounds.json").recipes.empty());
    // Two failed loads with one line each. Lines of every level are counted, so an extra warning
    // would fail this too.
    EXPECT_EQ(engine::Log::Captured().size(), 2u);
}

TEST_F(SoundRecipeLoaderTest, RenderingIsDeterministicAndFollowsTheRecipe) {
    const auto book = audio::SoundRecipeLoader::FromText(R"({"sounds": {
        "hiss": {"duration": 0.5, "peak": 0.25, "layers": [{"source": "noise"}]},
        "tick": {"duration": 0.05, "peak": 0, "layers": [{"source": "sine", "pitch": 1000, "gain": 0.1}]}}})");
    // The rate fixes the lengths: 0.5 s at 8000 samples per second gives the 4000 expected below.
    const audio::SoundSynthesizer synth(8000);
    const auto first = synth.RenderAll(book.recipes);
    const auto second = synth.RenderAll(book.recipes);
    ASSERT_EQ(first.size(), 2u);
    // The sound is noise, so two renders agree sample for sample only if the noise is repeatable
    // for the same recipe.
    EXPECT_EQ(first[0].samples, second[0].samples);
    EXPECT_EQ(first[0].samples.size(), 4000u);
    float peak = 0;
    for (float s : first[0].samples) peak = std::max(peak, std::abs(s));
    // The finished sound is scaled so that its loudest sample meets the recipe's peak of 0.25.
    EXPECT_NEAR(peak, 0.25f, 1e-4f);
    // Peak 0 keeps the raw level.
    float raw = 0;
    for (float s : first[1].samples) raw = std::max(raw, std::abs(s));
    // A 1000 Hz sine at 8000 samples per second has 8 samples per cycle, so some sample falls at
    // or near the crest and the maximum stays close to the gain of 0.1.
    EXPECT_NEAR(raw, 0.1f, 0.01f);
}

TEST_F(SoundRecipeLoaderTest, ExportWritesOneWaveFilePerSoundAndRefusesPathNames) {
    // The process id keeps test runs at the same time from sharing a folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("gs-export-" + std::to_string(::getpid()));
    audio::SoundBank bank;
    bank.Add({"fart1", 8000, false, std::vector<float>(100, 0.5f)});
    // Joined to the folder, this name would lead to escape.wav in the parent folder, which is
    // where the check below looks.
    bank.Add({"../escape", 8000, false, std::vector<float>(10, 0.1f)});
    // One refused name makes the result false, but the other sound is still written.
    EXPECT_FALSE(audio::SoundSetLoader::Export(bank, dir));
    ASSERT_TRUE(std::filesystem::exists(dir / "fart1.wav"));
    // A 44-byte header and 100 samples of 2 bytes each.
    EXPECT_EQ(std::filesystem::file_size(dir / "fart1.wav"), 44u + 200u);
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.wav"));
    std::ifstream in(dir / "fart1.wav", std::ios::binary);
    // The first 12 bytes are the RIFF tag, a 4-byte size and the WAVE tag. There is no terminating
    // zero after a tag, so the strings below are built with a length.
    char header[12] = {};
    in.read(header, 12);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    std::filesystem::remove_all(dir);
}

}  // namespace
