#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/ReplaySession.h"
#include "platform/audio/SoundBank.h"
#include "platform/backend/headless/Backend.h"
#include "platform/prefs/DataFolderLock.h"

namespace app {

// The game's one frame loop: sets up the random source, the profile store and the scenes,
// then steps the world once per frame until the player quits or the frame limit is reached.
class App {
public:
    explicit App(Options options);
    // The frame loop's input phase goes on without this run's replays (a test's world may
    // step on after it).
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Returns the process exit code.
    int Run();

    // Run() in its three parts, for a host that owns the frame loop (the browser calls
    // Frame() once per animation frame). Begin() returns an exit code when the run stops
    // before its first frame; Frame() returns false when the run is over; End() returns
    // the exit code.
    std::optional<int> Begin();
    bool Frame();
    int End();
    // Whether the host should call Frame() now (false while the picture stands still and
    // nothing calls for a frame yet).
    bool FrameDue() const { return !backend_ || backend_->FrameDue(); }
    // Every frame then lasts exactly this long, whatever the clock says (page tests that
    // compare screenshots).
    void UseFixedFrameSeconds(double seconds) { fixedFrameSeconds_ = seconds; }

private:
    std::unique_ptr<backend::Backend> MakeBackend() const;
    // Installs the store of the profile in `folder`, unless another copy of the game owns
    // it; an exit code when the run stops there.
    std::optional<int> UseProfile(const std::filesystem::path& folder);
    std::optional<long long> FrameLimit() const;
    // The sound set for the audio manager the run plays through: its names at once, and,
    // with an audio device, its samples once a worker thread has rendered them.
    void StartAudio();
    void TakeRenderedSounds();
    int ExportSounds() const;
    // The game chosen by --game-type, --chapter and --level (or the demo's); an error text
    // when the choice does not exist.
    std::string SelectGame() const;
    void PrintDemoResult(std::uint32_t seed, long long frames) const;
    // The figures the balance tool reads from each game it runs.
    void PrintDemoStats() const;

    Options options_;
    // Held for the whole run: the profile's folder is this copy's.
    std::unique_ptr<prefs::DataFolderLock> folderLock_;
    std::unique_ptr<backend::Backend> backend_;
    std::optional<long long> limit_;
    long long frames_ = 0;
    std::uint32_t seed_ = 0;
    std::optional<double> fixedFrameSeconds_;
    std::chrono::steady_clock::time_point launched_;
    bool menuDrawn_ = false;
    bool noSound_ = false;  // a window run whose sound could not start
    std::future<std::shared_ptr<const audio::SoundBank>> renderedSounds_;
    // --record or --replay: the game being written down or played back.
    std::unique_ptr<ReplaySession> replay_;
    std::optional<replay::Replay> toReplay_;
};

}  // namespace app
