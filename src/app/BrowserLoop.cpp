#ifdef __EMSCRIPTEN__

#include "app/BrowserLoop.h"

#include <emscripten.h>

#include <memory>

#include "app/App.h"
#include "platform/backend/web/WebStorage.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace app {

namespace {
// Changed files are looked for twice a second.
constexpr long long kSyncCheckFrames = 30;

// clang-format off
EM_JS(int, gs_in_browser_page, (),
      { return typeof window !== 'undefined' && typeof document !== 'undefined' ? 1 : 0; });

// The canvas takes the page's size once the window exists (the page resizes it later).
EM_JS(void, gs_fit_canvas, (), { window.dispatchEvent(new Event('resize')); });

// Frames played so far, for the page and its tests. A test that set window.gsTestHooks
// before the page loaded may have every frame last exactly `fixedStep` seconds and the game
// hold still after frame `pauseAt` until it clears `paused`, so that what it sees does not
// depend on how fast the machine is.
EM_JS(void, gs_count_frame, (double frames), {
    Module.gsFrames = frames;
    var hooks = typeof window !== 'undefined' ? window.gsTestHooks : undefined;
    if (hooks && hooks.pauseAt === frames) hooks.paused = true;
});

EM_JS(int, gs_test_paused, (), {
    var hooks = typeof window !== 'undefined' ? window.gsTestHooks : undefined;
    return hooks && hooks.paused ? 1 : 0;
});

EM_JS(double, gs_test_fixed_step, (), {
    var hooks = typeof window !== 'undefined' ? window.gsTestHooks : undefined;
    return hooks && hooks.fixedStep > 0 ? hooks.fixedStep : 0;
});
// clang-format on

struct Loop {
    std::unique_ptr<App> app;
    bool begun = false;
    long long frames = 0;
};

[[noreturn]] void Stop(int code) {
    backend::WebStorage::SyncNow();
    emscripten_cancel_main_loop();
    emscripten_force_exit(code);
    __builtin_unreachable();
}

void Step(void* arg) {
    auto& loop = *static_cast<Loop*>(arg);
    if (!backend::WebStorage::Ready() || gs_test_paused()) return;
    if (!loop.begun) {
        loop.begun = true;
        if (const double step = gs_test_fixed_step(); step > 0)
            loop.app->UseFixedFrameSeconds(step);
        if (const auto stopped = loop.app->Begin()) Stop(*stopped);
        gs_fit_canvas();
    }
    if (!loop.app->Frame()) Stop(loop.app->End());
    gs_count_frame(static_cast<double>(++loop.frames));
    if (loop.frames % kSyncCheckFrames == 0) {
        // The profile store's upkeep (held writes, WAL checkpoints) that a worker thread does
        // elsewhere, then the browser storage.
        if (auto* store =
                dynamic_cast<prefs::SqlitePreferencesStore*>(&prefs::Preferences::Store()))
            store->Maintain();
        backend::WebStorage::SyncIfChanged();
    }
}
}  // namespace

bool BrowserLoop::Wanted(const Options& options) {
    return gs_in_browser_page() && !options.headless && !options.screenshot &&
           !options.exportSounds && !options.help;
}

void BrowserLoop::Start(Options options) {
    backend::WebStorage::Mount(options.dataDir.value_or(prefs::DataFolder::Default()));
    static Loop loop;
    loop.app = std::make_unique<App>(std::move(options));
    emscripten_set_main_loop_arg(&Step, &loop, 0, 1);
    __builtin_unreachable();
}

}  // namespace app

#endif
