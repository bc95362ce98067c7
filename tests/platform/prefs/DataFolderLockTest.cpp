// One copy of the game at a time per data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using Outcome = DataFolderLock::Outcome;

// What a second process started on the folder finds.
Outcome InAnotherProcess(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        Outcome outcome = Outcome::Unavailable;
        const auto lock = DataFolderLock::Take(folder, outcome);
        // The outcome travels as the exit status, which carries only eight bits, enough while the
        // enum's values stay within 0 to 255. _exit skips the destructors of objects that fork
        // copied from the parent, the temporary folder's among them, and the test framework's own
        // shutdown.
        _exit(static_cast<int>(outcome));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<Outcome>(WEXITSTATUS(status));
}

TEST(DataFolderLock, ASecondCopyFindsTheFolderTakenUntilTheFirstLetsGo) {
    testsupport::TempFolder folder;
    const auto data = folder / "gassy-street";
    // Begins with a value other than the expected one, so the check shows that Take set it; the
    // outcomes further down do the same.
    Outcome first = Outcome::Unavailable;
    auto lock = DataFolderLock::Take(data, first);
    EXPECT_EQ(first, Outcome::Held);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "the folder is made";

    EXPECT_EQ(InAnotherProcess(data), Outcome::TakenByAnotherCopy);
    Outcome second = Outcome::Held;
    EXPECT_EQ(DataFolderLock::Take(data, second), nullptr);
    EXPECT_EQ(second, Outcome::TakenByAnotherCopy) << "a second open of the folder counts too";

    // Destroying the object is what releases the folder; no other call is made.
    lock.reset();
    EXPECT_EQ(InAnotherProcess(data), Outcome::Held) << "the lock goes with the first copy";
    EXPECT_EQ(InAnotherProcess(folder / "another-folder"), Outcome::Held);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnavailable) {
    testsupport::TempFolder folder;
    // A regular file in the middle of the path makes creating the folder below it fail, whatever
    // permissions the user has.
    WriteBytes(folder / "a-file", "a file where the folder should be");
    Outcome outcome = Outcome::Held;
    EXPECT_EQ(DataFolderLock::Take(folder / "a-file" / "gassy-street", outcome), nullptr);
    EXPECT_EQ(outcome, Outcome::Unavailable);
}

// The second copy's profile: what the first copy has saved, in memory, never written back.
TEST(DataFolderLock, ASecondCopyPlaysOnACopyOfTheProfileThatReachesNoFile) {
    engine::Log::SetEcho(false);
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    auto first = SqlitePreferencesStore::OpenOrFallback(file);  // the first copy, running
    first->SetString("MainData", "level 3 won");
    first->SetInt("Tutorial", 2);

    // Opened while the first store is still open, so the values it set have to be visible without
    // its closing first.
    auto copy = SqlitePreferencesStore::CopyOfAnotherCopysProfile(file);
    EXPECT_EQ(copy->GetString("MainData"), "level 3 won");
    EXPECT_EQ(copy->GetInt("Tutorial"), 2);
    EXPECT_TRUE(copy->OwnedByAnotherCopy());
    EXPECT_TRUE(copy->IsProgressUnsaved());
    copy->SetString("MainData", "level 4 won in the second copy");
    copy.reset();

    // By now the second copy is closed and has had its chance to write; a write-back would show in
    // the reopened file as level 4.
    first.reset();
    auto reopened = SqlitePreferencesStore::OpenOrFallback(file);
    EXPECT_EQ(reopened->GetString("MainData"), "level 3 won");
    EXPECT_FALSE(reopened->OwnedByAnotherCopy());
}

}  // namespace
}  // namespace prefs::testing
