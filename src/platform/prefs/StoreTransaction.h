#pragma once

#include "platform/prefs/PreferencesStore.h"

namespace prefs {

// The writes made while it lives reach the file together or not at all: one game's booking
// is one transaction. Nested ones join the outermost.
class StoreTransaction {
public:
    explicit StoreTransaction(PreferencesStore& store) : store_(store) {
        store_.BeginTransaction();
    }
    ~StoreTransaction() { store_.CommitTransaction(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    PreferencesStore& store_;
};

}  // namespace prefs
