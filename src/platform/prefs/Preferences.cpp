/*
 * Owns the process-wide store and counts its replacements. A reference from Store() dangles after
 * the next one, so callers must not keep it.
 */
#include "platform/prefs/Preferences.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PreferencesStore.h"

namespace prefs {

namespace {
std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> store = std::make_unique<MemoryPreferencesStore>();
    return store;
}
}  // namespace

PreferencesStore& Preferences::Store() {
    return *Current();
}

namespace {
unsigned generation = 0;
}  // namespace

void Preferences::Install(std::unique_ptr<PreferencesStore> store) {
    // Null is ignored, which keeps the dereference in Store() valid.
    if (!store) return;
    // Destroys the previous store before the generation moves on.
    Current() = std::move(store);
    ++generation;
}

void Preferences::Close() {
    ResetToMemory();
}

void Preferences::ResetToMemory() {
    Current() = std::make_unique<MemoryPreferencesStore>();
    ++generation;
}

unsigned Preferences::Generation() {
    return generation;
}

}  // namespace prefs
