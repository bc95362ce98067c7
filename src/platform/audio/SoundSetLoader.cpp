/*
 * Turns the recipe book read from the content folder into sound banks, with rendered samples or
 * with names and lengths alone, and writes a bank out as WAV files. The loading functions share
 * one reading step and differ in which local helper receives the book. Background loading uses
 * both helpers: the sample-free bank is ready on return, the rendered one arrives through a
 * future.
 */
#include "platform/audio/SoundSetLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/audio/SoundRecipeLoader.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/BackgroundLaunch.h"
#include "platform/engine/Log.h"

namespace audio {

namespace {
std::shared_ptr<const SoundBank> Render(const SoundRecipeBook& book) {
    auto bank = std::make_shared<SoundBank>();
    for (auto& clip : SoundSynthesizer(book.sampleRate).RenderAll(book.recipes))
        bank->Add(std::move(clip));
    return bank;
}

std::shared_ptr<const SoundBank> Names(const SoundRecipeBook& book) {
    auto bank = std::make_shared<SoundBank>();
    for (const SoundRecipe& recipe : book.recipes) {
        // The same product and truncation as in SoundSynthesizer::Render, so a sample-free entry
        // states the length its rendered clip will have: 0.75 s at 44100 gives 33075 samples.
        const auto length = static_cast<std::size_t>(std::max(0.0f, recipe.duration) *
                                                     static_cast<float>(book.sampleRate));
        bank->Add({recipe.name, book.sampleRate, recipe.loop, {}, length});
    }
    return bank;
}
}  // namespace

std::shared_ptr<const SoundBank> SoundSetLoader::Load(const std::filesystem::path& contentDir) {
    return Render(SoundRecipeLoader::FromFile(contentDir / kRecipeFile));
}

std::shared_ptr<const SoundBank> SoundSetLoader::LoadNames(
    const std::filesystem::path& contentDir) {
    return Names(SoundRecipeLoader::FromFile(contentDir / kRecipeFile));
}

SoundSetLoader::Rendering SoundSetLoader::LoadInBackground(
    const std::filesystem::path& contentDir) {
    // Read here, where an unreadable recipe can say so in the log; rendering needs nothing
    // but the recipes.
    SoundRecipeBook book = SoundRecipeLoader::FromFile(contentDir / kRecipeFile);
    // The names must be taken before the next statement, which moves the book into the worker's
    // closure.
    Rendering rendering{Names(book), {}};
    rendering.bank =
        std::async(engine::kBackgroundLaunch, [book = std::move(book)] { return Render(book); });
    return rendering;
}

bool SoundSetLoader::Export(const SoundBank& bank, const std::filesystem::path& dir) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(dir, error);
    if (error) {
        engine::Log::Error("Audio: cannot create " + dir.string() + ": " + error.message());
        return false;
    }
    bool ok = true;
    for (const auto& [name, clip] : bank.Clips()) {
        // A name is a file name here: never let one reach outside the folder.
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of("/\\") != std::string::npos) {
            engine::Log::Error("Audio: sound \"" + name + "\" cannot be a file name; not exported");
            ok = false;
            continue;
        }
        // The write stands left of the && so that it still runs after an earlier failure; one bad
        // file does not stop the rest.
        ok = WavWriter::Write(clip, dir / (name + ".wav")) && ok;
    }
    return ok;
}

}  // namespace audio
