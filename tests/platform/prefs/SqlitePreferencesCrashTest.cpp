#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using engine::Log;

constexpr int kReportsBeforeKill = 300;
constexpr int kMaxWrites = 1000000;

std::string KeyOf(int i) {
    return "key" + std::to_string(i);
}

// Writes keys until killed, telling the parent after each write has returned. Never returns:
// the child must not run the parent's tests or exit handlers.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    Log::ClearCapture();
    auto store = SqlitePreferencesStore::OpenOrFallback(file);
    for (int i = 0; i < kMaxWrites; ++i) {
        // Alternate texts and integers so both kinds of row are written when the kill lands.
        if (i % 2 == 0)
            store->SetString(KeyOf(i), ProfileSizedText(static_cast<char>('a' + i % 26)));
        else
            store->SetInt(KeyOf(i), i);
        if (!ErrorLines().empty()) _exit(2);  // includes falling back to memory
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(4);
}

TEST(SqlitePreferencesCrashTest, AKilledWriterLosesNoFinishedWrite) {
    Log::SetEcho(false);
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    std::vector<int> done;
    int i = 0;
    while (done.size() < kReportsBeforeKill && read(fds[0], &i, sizeof i) == sizeof i)
        done.push_back(i);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Writes reported before the kill landed are still in the pipe.
    while (read(fds[0], &i, sizeof i) == sizeof i) done.push_back(i);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
    ASSERT_GE(done.size(), static_cast<std::size_t>(kReportsBeforeKill));

    Log::ClearCapture();
    auto store = SqlitePreferencesStore::OpenOrFallback(file);
    ASSERT_TRUE(ErrorLines().empty()) << ErrorLines().front();
    for (std::size_t n = 0; n < done.size(); ++n) {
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
