#include "platform/audio/SoundSetLoader.h"

#include <system_error>

#include "platform/audio/SoundRecipeLoader.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/Log.h"

namespace audio {

std::shared_ptr<const SoundBank> SoundSetLoader::Load(const std::filesystem::path& contentDir) {
    const SoundRecipeBook book = SoundRecipeLoader::FromFile(contentDir / kRecipeFile);
    auto bank = std::make_shared<SoundBank>();
    for (auto& clip : SoundSynthesizer(book.sampleRate).RenderAll(book.recipes))
        bank->Add(std::move(clip));
    return bank;
}

bool SoundSetLoader::Export(const SoundBank& bank, const std::filesystem::path& dir) {
    std::error_code error;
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
        ok = WavWriter::Write(clip, dir / (name + ".wav")) && ok;
    }
    return ok;
}

}  // namespace audio
