#pragma once

#include <memory>

#include "platform/prefs/PreferencesStore.h"

namespace prefs {

// The store the game uses. Starts as an in-memory store; the app installs the SQLite one.
class Preferences {
public:
    static PreferencesStore& Store();
    static void Install(std::unique_ptr<PreferencesStore> store);
    // Back to a fresh, empty in-memory store (a fresh launch in tests).
    static void ResetToMemory();
    // Changes whenever another store is installed, so a cache of what was written can tell
    // a new store from an old one that happens to reuse its address.
    static unsigned Generation();
    // Closes the installed store (at exit: it saves what it still holds) for an in-memory one.
    static void Close();
};

}  // namespace prefs
