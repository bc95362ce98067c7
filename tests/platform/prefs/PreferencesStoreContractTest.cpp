/*
 * Runs the shared StoreCases against the memory store and the SQLite store, so both must give the
 * same answers to the same steps. The typed suite is instantiated for each entry of StoreKinds,
 * whose Make supplies a new store for each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

// The index is accepted only so that the typed test can call both kinds of Make alike.
struct MemoryStores {
    static constexpr const char* kName = "Memory";
    std::unique_ptr<PreferencesStore> Make(std::size_t) {
        return std::make_unique<MemoryPreferencesStore>();
    }
};

// A fresh file for each case.
struct SqliteStores {
    static constexpr const char* kName = "Sqlite";
    testsupport::TempFolder folder;
    std::unique_ptr<PreferencesStore> Make(std::size_t index) {
        return SqlitePreferencesStore::OpenOrFallback(folder /
                                                      ("profile" + std::to_string(index) + ".db"));
    }
};

// googletest asks GetName for the suffix of each typed suite, so results show Memory or Sqlite
// instead of an index.
struct StoreNames {
    template <class Stores>
    static std::string GetName(int) {
        return Stores::kName;
    }
};

template <class Stores>
class PreferencesStoreContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
    }
    // A SQLite store that fell back to memory would pass every case unnoticed.
    void TearDown() override { EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front(); }

    Stores stores;
};

using StoreKinds = ::testing::Types<MemoryStores, SqliteStores>;
TYPED_TEST_SUITE(PreferencesStoreContractTest, StoreKinds, StoreNames);

TYPED_TEST(PreferencesStoreContractTest, EveryCaseReadsBackItsExpectedValues) {
    const auto& cases = StoreCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The this-> is required, because stores is a member of a base class that depends on the
        // template parameter.
        auto store = this->stores.Make(i);
        ApplySteps(cases[i], *store);
        ExpectValues(cases[i], *store);
    }
}

}  // namespace
}  // namespace prefs::testing
