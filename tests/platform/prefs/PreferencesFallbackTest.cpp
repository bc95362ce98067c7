/*
 * Checks what OpenOrFallback does with a profile it cannot use: a damaged file, an impossible path
 * or one closed to writing. Each test prepares such a location, clears the captured log and hands
 * the path to ExpectOneErrorAndAMemoryStore, which opens it and demands a single error line and a
 * working store in memory. The clearing has to come after the preparation, which may open real
 * stores of its own. Where a file was there before, its bytes are compared afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using engine::Log;

// The standard fixes the output of std::mt19937 for a given seed, so each run gets the same bytes
// and a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A real profile whose table pages were overwritten, as after a damaged write.
std::string ProfileWithDamagedPages(const std::filesystem::path& file) {
    // The temporary store is destroyed at the end of this statement, which folds its WAL into the
    // main file, so the read below gets the whole profile.
    SqlitePreferencesStore::OpenOrFallback(file)->SetString("MainData", ProfileSizedText());
    std::string bytes = ReadBytes(file);
    // The first 4096 bytes stay intact, so the file still starts with a valid SQLite header and
    // the damage lies further in. The file must be longer than that, or the unsigned subtraction
    // would wrap round.
    bytes.replace(4096, bytes.size() - 4096, RandomBytes(bytes.size() - 4096, 7));
    return bytes;
}

// The function in contents gets the target path because a row may first build a real profile
// there, as ProfileWithDamagedPages does. The reason is searched for in the error line, and an
// empty one matches any line.
struct DamagedFile {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> contents;
    const char* reason;
};

class PreferencesFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }

    // One error line naming the file and saying what happens, and a working store in memory.
    void ExpectOneErrorAndAMemoryStore(const std::filesystem::path& target, const char* reason) {
        auto store = SqlitePreferencesStore::OpenOrFallback(target);
        const auto errors = ErrorLines();
        // An ASSERT, because the checks below index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Preferences: cannot use " + target.string() + " ("),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("); progress is kept in memory for this run"), std::string::npos)
            << errors[0];
        // The type is checked because a SQLite store would pass the read-back below just as well.
        EXPECT_NE(dynamic_cast<MemoryPreferencesStore*>(store.get()), nullptr);
        store->SetString("MainData", "{}");
        EXPECT_EQ(store->GetString("MainData"), "{}");
    }

    testsupport::TempFolder folder;
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // one uses it.
    std::filesystem::path file = folder / "profile.db";
};

TEST_F(PreferencesFallbackTest, ADamagedFileFallsBackToMemoryAndStaysByteForByte) {
    // The length 16 takes in the literal's closing NUL, which belongs to SQLite's header string;
    // with 8176 random bytes the file comes to 8192.
    const DamagedFile cases[] = {
        {"random bytes", [](auto&) { return RandomBytes(8192, 1); }, "file is not a database"},
        {"a text file", [](auto&) { return std::string("coins=120\nlevel=3\n"); },
         "file is not a database"},
        {"a few bytes", [](auto&) { return std::string("SQL"); }, "file is not a database"},
        {"a database header over random bytes",
         [](auto&) { return std::string("SQLite format 3", 16) + RandomBytes(8176, 2); }, ""},
        {"a profile with damaged pages", ProfileWithDamagedPages, "damaged"},
    };
    for (const DamagedFile& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // The last row opens a real store at this path, so the damaged file of the row before must
        // be gone or that store would fall back to memory.
        std::filesystem::remove(file);
        const std::string bytes = damaged.contents(file);
        WriteBytes(file, bytes);
        Log::ClearCapture();

        ExpectOneErrorAndAMemoryStore(file, damaged.reason);

        // Comparing inside EXPECT_TRUE keeps kilobytes of raw bytes out of a failure message.
        EXPECT_TRUE(ReadBytes(file) == bytes) << "the damaged file was changed";
        EXPECT_TRUE(SqliteCompanions(file).empty());
    }
}

TEST_F(PreferencesFallbackTest, AnUnusableLocationFallsBackToMemory) {
    // One target runs through a regular file, so its parent folders cannot be created; the other
    // is itself a folder.
    WriteBytes(folder / "blocker", "a file where a folder should be");
    std::filesystem::create_directory(folder / "folder.db");
    const struct {
        const char* name;
        std::filesystem::path target;
        const char* reason;
    } cases[] = {
        {"the folder is a file", folder / "blocker" / "gassy-street" / "profile.db",
         "cannot create folder"},
        {"the profile is a folder", folder / "folder.db", "not a regular file"},
    };
    for (const auto& unusable : cases) {
        SCOPED_TRACE(unusable.name);
        Log::ClearCapture();
        ExpectOneErrorAndAMemoryStore(unusable.target, unusable.reason);
    }
}

// Permissions stop every user but root; as root these cases are skipped.
TEST_F(PreferencesFallbackTest, AReadOnlyFolderOrFileFallsBackToMemoryAndStaysAsItWas) {
    const auto readOnly = folder / "read-only";
    const auto profile = readOnly / "profile.db";
    // The filePerms are applied only when withProfile is set, so the empty ones of the first row
    // go unused.
    const struct {
        const char* name;
        bool withProfile;
        std::filesystem::perms folderPerms;
        std::filesystem::perms filePerms;
    } cases[] = {
        {"a read-only folder, no profile yet", false, std::filesystem::perms(0555), {}},
        {"a read-only profile", true, std::filesystem::perms(0755), std::filesystem::perms(0444)},
        {"a profile in a read-only folder", true, std::filesystem::perms(0555),
         std::filesystem::perms(0644)},
    };
    for (const auto& readOnlyCase : cases) {
        SCOPED_TRACE(readOnlyCase.name);
        std::filesystem::create_directory(readOnly);
        if (readOnlyCase.withProfile) {
            // Has to happen while the folder is still writable. The temporary store is closed
            // before any permission changes.
            SqlitePreferencesStore::OpenOrFallback(profile)->SetInt("Tutorial", 2);
            std::filesystem::permissions(profile, readOnlyCase.filePerms);
        }
        const std::string bytes = ReadBytes(profile);
        std::filesystem::permissions(readOnly, readOnlyCase.folderPerms);
        // Skips only if both opens succeed. In a read-only folder the first fails; with a
        // read-only profile in a 0755 folder the probe is created, but the second fails. Append
        // mode leaves the profile's contents alone.
        if (std::ofstream(readOnly / "probe").good() &&
            std::ofstream(profile, std::ios::app).good())
            GTEST_SKIP() << "permissions do not stop this user";
        Log::ClearCapture();

        ExpectOneErrorAndAMemoryStore(profile, "");

        EXPECT_TRUE(ReadBytes(profile) == bytes) << "the profile was changed";
        // Without write permission on the folder remove_all could not delete its entries, and the
        // next row needs a new folder.
        std::filesystem::permissions(readOnly, std::filesystem::perms(0755));
        std::filesystem::remove_all(readOnly);
    }
}

}  // namespace
}  // namespace prefs::testing
