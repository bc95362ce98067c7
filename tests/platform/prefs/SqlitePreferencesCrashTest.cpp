/*
 * Kills a process in the middle of writing preferences and checks that the file still holds each
 * write reported as finished. The child writes numbered keys and reports a number only once its
 * write has returned; the parent then reopens the same file and compares it with those reports.
 * Values derive from the key's number alone, so the parent can work them out by itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using engine::Log;

constexpr int kReportsBeforeKill = 300;
// An upper bound for when no kill arrives: the loop then ends and the test fails at its check for
// a killed child.
constexpr int kMaxWrites = 1000000;

std::string KeyOf(int i) {
    return "key" + std::to_string(i);
}

// Writes keys until killed, reporting after each write has returned.
void WriteUntilKilled(const std::filesystem::path& file,
                      const testsupport::KilledChild::Report& report) {
    Log::ClearCapture();
    auto store = SqlitePreferencesStore::OpenOrFallback(file);
    for (int i = 0; i < kMaxWrites; ++i) {
        // Alternate texts and integers so both kinds of row are written when the kill lands.
        if (i % 2 == 0)
            store->SetString(KeyOf(i), ProfileSizedText(static_cast<char>('a' + i % 26)));
        else
            store->SetInt(KeyOf(i), i);
        // Leaving before the report keeps a write that met an error out of the list, and the
        // parent prints the 2 as exit code.
        if (!ErrorLines().empty()) _exit(2);  // includes falling back to memory
        report(i);
    }
}

TEST(SqlitePreferencesCrashTest, AKilledWriterLosesNoFinishedWrite) {
    Log::SetEcho(false);
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    const auto child = testsupport::KilledChild::Run(
        [&file](const auto& report) { WriteUntilKilled(file, report); }, kReportsBeforeKill);
    ASSERT_TRUE(child.killed) << "the writer stopped by itself, exit code " << child.exitCode;
    const std::vector<int>& done = child.reported;
    ASSERT_GE(done.size(), static_cast<std::size_t>(kReportsBeforeKill));

    Log::ClearCapture();
    auto store = SqlitePreferencesStore::OpenOrFallback(file);
    ASSERT_TRUE(ErrorLines().empty()) << ErrorLines().front();
    for (std::size_t n = 0; n < done.size(); ++n) {
        // The reports must run 0, 1, 2 without a gap, so n can stand for the key's number: 28
        // gives 28 % 26 = 2, the letter c.
        ASSERT_EQ(done[n], static_cast<int>(n));
        if (n % 2 == 0)
            ASSERT_EQ(store->GetString(KeyOf(done[n])),
                      ProfileSizedText(static_cast<char>('a' + n % 26)))
                << KeyOf(done[n]);
        else
            ASSERT_EQ(store->GetInt(KeyOf(done[n])), done[n]) << KeyOf(done[n]);
    }
}

}  // namespace
}  // namespace prefs::testing
