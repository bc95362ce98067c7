#pragma once

#include <filesystem>

namespace backend {

// The browser build's data folder, kept in the page's IndexedDB: read once before the game
// starts, written back after the game's files change and when the page is hidden. What a
// browser may still lose: a change made less than a sync interval before the tab is closed
// or the browser is killed, and everything when the browser evicts the site's storage.
class WebStorage {
public:
    // Mounts IndexedDB at `folder` and starts reading what it holds; the game may use the
    // folder once Ready() is true.
    static void Mount(const std::filesystem::path& folder);
    static bool Ready();
    // Writes the folder back when one of its files changed since the last write.
    static void SyncIfChanged();
    // Writes the folder back now.
    static void SyncNow();
};

}  // namespace backend
