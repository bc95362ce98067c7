// A file written whole or not at all: what a failed write leaves behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/FileText.h"
#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::WholeFile;

// Closes the stream before testing it, because buffered bytes may reach the disk only then; a
// failed open, write or close all give false.
bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

struct Case {
    const char* what;
    const char* before;  // the target's content before the write; nullptr: no target
    bool writerSucceeds;
    const char* after;  // nullptr: no target afterwards
};

const Case kCases[] = {
    {"a new file appears once it is whole", nullptr, true, "new picture"},
    {"a finished write replaces the old file", "old picture", true, "new picture"},
    {"a failed write leaves no file", nullptr, false, nullptr},
    {"a failed write leaves the old file as it was", "old picture", false, "old picture"},
};

TEST(WholeFile, AFailedWriteLeavesNothingHalfWritten) {
    engine::Log::SetEcho(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const fs::path target = folder / "shot.png";
        if (c.before) {
            ASSERT_TRUE(WriteText(target, c.before));
        }
        // The callback writes to the path it is given, not to the captured target, and its result
        // decides the case: in the failing cases seven bytes, "new pic", are already written when
        // it returns false.
        const bool ok = WholeFile::Write(target, [&](const fs::path& file) {
            // The half that a full disk lets through, then the failure.
            if (!WriteText(file, c.writerSucceeds ? "new picture" : "new pic")) return false;
            // Runs after the callback has written its bytes but before it returns, so a Write that
            // put them straight into the target would be caught here. Cases without an earlier
            // file skip the comparison.
            EXPECT_FALSE(c.before && engine::FileText::Read(target) != c.before)
                << "the target is untouched while the write runs";
            return c.writerSucceeds;
        });
        EXPECT_EQ(ok, c.writerSucceeds);
        // Expecting nullopt rather than an empty text tells a missing target from one left behind
        // empty.
        EXPECT_EQ(engine::FileText::Read(target),
                  c.after ? std::optional<std::string>(c.after) : std::nullopt);
        EXPECT_FALSE(fs::exists(WholeFile::TemporaryName(target))) << "no temporary file is left";
    }
}

TEST(WholeFile, ATargetThatIsNoRegularFileIsWrittenInPlace) {
    testsupport::TempFolder folder;
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::path given;
    // Only records the path and opens nothing: opening a pipe for writing would block while no
    // reader has it open.
    EXPECT_TRUE(WholeFile::Write(pipe, [&](const fs::path& file) {
        given = file;
        return true;
    }));
    EXPECT_EQ(given, pipe) << "a device or pipe cannot be replaced by a renamed file";
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
