#include "app/App.h"

#include <cstdio>
#include <random>

#include <fmt/format.h>

#include "app/PlatformServices.h"
#include "core/Profile.h"
#include "core/content/Content.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundSetLoader.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlAudioManager.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlHaptics.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TemplateContent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiComponents.h"
#include "scenes/SceneList.h"
#include "services/ServiceComponents.h"

namespace app {

namespace {
// How long the demo plays when no --frames is given: ten seconds at 60 frames a second.
constexpr long long kDemoFrames = 600;
// Size of screenshots drawn by the software renderer.
constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;

std::string SceneNames() {
    std::string names;
    for (const auto& name : engine::SceneManager::RegisteredNames()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}
}  // namespace

App::App(Options options) : options_(std::move(options)) {}

std::optional<long long> App::FrameLimit() const {
    if (options_.frames) return options_.frames;
    if (options_.demo) return kDemoFrames;
    return std::nullopt;
}

std::unique_ptr<backend::Backend> App::MakeBackend() const {
    if (options_.screenshot) {
        if (auto offscreen = backend::OffscreenBackend::Open(kScreenshotWidth, kScreenshotHeight,
                                                             options_.frames.value_or(1),
                                                             *options_.screenshot)) {
            return offscreen;
        }
        return nullptr;
    }
    if (!options_.headless) {
        if (auto window = backend::SdlBackend::Open({})) return window;
        engine::Log::Warning("No window could be opened; the game runs without one");
    }
    return std::make_unique<backend::HeadlessBackend>(/*paced=*/!options_.headless);
}

void App::StartAudio() const {
    // Headless runs keep the recording manager and haptics: silent, and readable by tests.
    if (!options_.headless) {
        audio::Audio::Install(backend::SdlAudioManager::Open());
        audio::Haptics::Install(backend::SdlHaptics::Open());
    }
    audio::Audio::Manager().SetBank(audio::SoundSetLoader::Load(GS_CONTENT_DIR));
}

int App::ExportSounds() const {
    const auto bank = audio::SoundSetLoader::Load(GS_CONTENT_DIR);
    const bool written = audio::SoundSetLoader::Export(*bank, *options_.exportSounds);
    std::printf("export-sounds: %zu sounds to %s\n", bank->Size(),
                options_.exportSounds->string().c_str());
    return written && bank->Size() > 0 ? 0 : 1;
}

int App::Run() {
    if (options_.exportSounds) return ExportSounds();
    scenes::RegisterAllScenes();
    const std::string first = options_.scene.value_or(scenes::FirstScene());
    if (!engine::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "gassy-street: --scene %s: no such scene (scenes: %s)\n",
                     first.c_str(), SceneNames().c_str());
        return 2;
    }

    const std::uint32_t seed = options_.seed.value_or(std::random_device{}());
    engine::Random::InitState(seed);
    engine::Log::Info(fmt::format("Random seed {}", seed));

    const auto folder = options_.dataDir.value_or(prefs::DataFolder::Default());
    const auto profile = prefs::DataFolder::ProfileFile(folder);
    prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(profile));
    engine::Log::Info("Profile: " + profile.string());

    // Pictures, skeletons and templates first: the data records name them.
    render::RenderComponents::Register();
    ui::UiComponents::Register();
    ServiceComponents::Register();
    render::TemplateContent::Load(GS_CONTENT_DIR);

    // Content before the profile: the profile finds the current chapter by its asset name.
    // Content that cannot be used stops here, with its one error line already logged.
    if (!Content::LoadAtStartUp(GS_CONTENT_DIR)) return 1;
    Profile::CheckData();

    // Written data moves into the profile file between scenes, never inside a frame.
    engine::World::SetSceneSwitchHook([] { prefs::Preferences::Store().Checkpoint(); });

    auto backend = MakeBackend();
    if (!backend) return 1;
    engine::World::SetInputPhase([] { ui::EventSystem::DispatchQueued(); });
    engine::World::SetDrawPhase([&backend] { backend->Draw(); });
    StartAudio();
    PlatformServices::Start(GS_CONTENT_DIR, folder);
    engine::SceneManager::Open(first);
    const auto limit = FrameLimit();
    long long frames = 0;
    while (backend->PumpEvents()) {
        PlatformServices::Pump();
        engine::World::Step(backend->NextFrameSeconds());
        backend->Present();
        if (limit && ++frames >= *limit) break;
    }
    PlatformServices::Stop();
    prefs::Preferences::Store().Checkpoint();
    const bool finished = backend->Finish();
    engine::World::SetDrawPhase({});
    if (!finished) return 1;
    if (options_.demo) {
        std::printf("demo: %lld frames, %.1f s of game time on %s\n", frames,
                    static_cast<double>(engine::Time::time), first.c_str());
    }
    return 0;
}

}  // namespace app
