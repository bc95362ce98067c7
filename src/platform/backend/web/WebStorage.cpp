#include "platform/backend/web/WebStorage.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"

namespace backend {

namespace fs = std::filesystem;

namespace {
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// Names, sizes and times of the folder's files: a change in any means a write to keep.
std::string Signature(const fs::path& folder) {
    std::string signature;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto size = it->file_size(ec);
        const auto time =
            static_cast<long long>(it->last_write_time(ec).time_since_epoch().count());
        signature += it->path().string() + ':' +
                     std::to_string(static_cast<unsigned long long>(size)) + ':' +
                     std::to_string(time) + '\n';
    }
    return signature;
}

// What the folder held when it was last written back (or read).
std::optional<std::string>& LastSignature() {
    static std::optional<std::string> signature;
    return signature;
}

// clang-format off
// One write at a time: a sync asked for while one runs follows it.
EM_JS(void, gs_storage_mount, (const char* folder), {
    var dir = UTF8ToString(folder);
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    // `asked` counts the writes asked for (the page's tests wait on it).
    var storage = Module.gsStorage = {ready : false, busy : false, again : false, asked : 0};
    storage.sync = function() {
        if (!storage.ready) return;
        storage.asked++;
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        FS.syncfs(
            false, function(err) {
                storage.busy = false;
                if (err)
                    console.warn('Profile: could not be written to the browser storage: ' + err);
                if (storage.again) {
                    storage.again = false;
                    storage.sync();
                }
            });
    };
    FS.syncfs(
        true, function(err) {
            if (err) console.warn('Profile: could not be read from the browser storage: ' + err);
            storage.ready = true;
        });
    // A hidden page may be closed or frozen at any time without further notice.
    document.addEventListener(
        'visibilitychange', function() {
            if (document.visibilityState === 'hidden') storage.sync();
        });
    window.addEventListener(
        'pagehide', function() { storage.sync(); });
});

EM_JS(int, gs_storage_ready, (), { return Module.gsStorage && Module.gsStorage.ready ? 1 : 0; });

EM_JS(void, gs_storage_sync, (), {
    if (Module.gsStorage) Module.gsStorage.sync();
});
// clang-format on
}  // namespace

void WebStorage::Mount(const fs::path& folder) {
    Folder() = folder;
    gs_storage_mount(folder.string().c_str());
    engine::Log::Info("Profile: kept in the browser storage at " + folder.string());
}

bool WebStorage::Ready() {
    const bool ready = gs_storage_ready() != 0;
    if (ready && !LastSignature()) LastSignature() = Signature(Folder());
    return ready;
}

void WebStorage::SyncIfChanged() {
    if (!Ready()) return;
    std::string now = Signature(Folder());
    if (now == LastSignature()) return;
    LastSignature() = std::move(now);
    gs_storage_sync();
}

void WebStorage::SyncNow() {
    if (!Ready()) return;
    LastSignature() = Signature(Folder());
    gs_storage_sync();
}

}  // namespace backend
