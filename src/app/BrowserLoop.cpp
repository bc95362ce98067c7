#ifdef __EMSCRIPTEN__

#include "app/BrowserLoop.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "platform/backend/web/WebStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/ui/Label.h"

namespace app {

namespace {
// The profile store's upkeep (held writes, WAL checkpoints) runs twice a second; a changed
// file is looked for after every frame, so a change reaches the browser storage within a
// frame and the storage's own write.
constexpr long long kMaintainFrames = 30;
// A still picture's frames come four times a second (on a 60 Hz display).
constexpr int kStillEvery = 15;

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

// The page shows its own few texts (another tab, turn the phone) in the player's language
// before the game runs: it keeps the language the game last used.
EM_JS(void, gs_remember_language, (const char* name), {
    try {
        window.localStorage.setItem('gassy-street.language', UTF8ToString(name));
    } catch (e) {
        // A page without storage shows its texts in the browser's language.
    }
});

// While the picture stands still the browser's frame loop comes round only every
// `kStillEvery` display frames (its skipped rounds never enter the game); a touch, click or
// key brings back every frame at once, so the game answers it on the next display frame.
EM_JS(void, gs_page_still, (int still, int every), {
    if (!Module.gsStillWake) {
        Module.gsStillWake = function() {
            if (Module.gsStill) {
                Module.gsStill = false;
                _emscripten_set_main_loop_timing(1, 1);
            }
        };
        ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'keydown', 'keyup', 'wheel',
         'focus', 'blur', 'visibilitychange', 'resize']
            .forEach(function(name) {
                (name === 'visibilitychange' ? document : window)
                    .addEventListener(name, Module.gsStillWake, true);
            });
    }
    if (!!still === !!Module.gsStill) return;
    Module.gsStill = !!still;
    _emscripten_set_main_loop_timing(1, still ? every : 1);
});

EM_JS(int, gs_test_paused, (), {
    var hooks = typeof window !== 'undefined' ? window.gsTestHooks : undefined;
    return hooks && hooks.paused ? 1 : 0;
});

// A test that set gsTestHooks.texts reads what the screen says: after each frame,
// Module.gsShownTexts holds the texts of the labels shown.
EM_JS(int, gs_test_wants_texts, (), {
    var hooks = typeof window !== 'undefined' ? window.gsTestHooks : undefined;
    if (!hooks || !hooks.texts) return 0;
    Module.gsShownTexts = [];
    return 1;
});

EM_JS(void, gs_test_shown_text, (const char* text), {
    Module.gsShownTexts.push(UTF8ToString(text));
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
    bool fixedStep = false;
    std::string language;
};

void ShowTexts() {
    const auto& scene = engine::SceneManager::GetActiveScene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        if (const auto* root = scene.GetRoot(i))
            for (const auto* label : root->GetComponentsInChildren<ui::Label>())
                gs_test_shown_text(label->text.c_str());
    }
}

[[noreturn]] void Stop(int code) {
    backend::WebStorage::SyncNow();
    emscripten_cancel_main_loop();
    emscripten_force_exit(code);
    __builtin_unreachable();
}

void Step(void* arg) {
    auto& loop = *static_cast<Loop*>(arg);
    if (!backend::WebStorage::Ready() || gs_test_paused()) return;
    // A test that fixes the frame length counts frames: it gets every one.
    if (loop.begun && !loop.fixedStep && !loop.app->FrameDue()) return;
    if (!loop.begun) {
        loop.begun = true;
        // Every display frame to begin with (gs_page_still changes it from the page too).
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        if (const double step = gs_test_fixed_step(); step > 0) {
            loop.fixedStep = true;
            loop.app->UseFixedFrameSeconds(step);
        }
        if (const auto stopped = loop.app->Begin()) Stop(*stopped);
        gs_fit_canvas();
    }
    if (!loop.app->Frame()) Stop(loop.app->End());
    if (!loop.fixedStep) gs_page_still(!loop.app->FrameDue(), kStillEvery);
    gs_count_frame(static_cast<double>(++loop.frames));
    if (gs_test_wants_texts()) ShowTexts();
    if (loop.frames % kMaintainFrames == 0) {
        // What a worker thread does elsewhere.
        if (auto* store =
                dynamic_cast<prefs::SqlitePreferencesStore*>(&prefs::Preferences::Store()))
            store->Maintain();
    }
    backend::WebStorage::SyncIfChanged();
    if (const std::string& language = locale::Localization::CurrentLanguage();
        !language.empty() && language != loop.language) {
        loop.language = language;
        gs_remember_language(language.c_str());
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
