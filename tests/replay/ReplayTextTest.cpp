/*
 * Checks the text form of a replay from both sides: what is written must read back equal, and text
 * altered in one place must be refused with a reason on a single line. Nearly every test starts
 * from the replay that Sample() builds. The refusal table quotes pieces of the text written from
 * it, so changing a value in Sample() means changing the entries that quote that value. A read
 * gives either a replay or an error, and the tests print the error when a replay was expected.
 */
#include "replay/ReplayText.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using replay::Replay;
using replay::ReplayEvent;
using replay::ReplayText;
using Kind = ReplayEvent::Kind;

// The frame counts and the last event are chosen together: 100 + 1 + 2 = 103 frames, with the last
// event on frame 103. The table moves that event to 104 and expects a refusal, so 103 has to stay
// the very end.
Replay Sample() {
    Replay r;
    r.gameVersion = "0.1";
    r.contentHash = "0123456789abcdef";
    // The largest value 32 bits hold; the table raises it by one, to 4294967296, and expects a
    // refusal.
    r.seed = 4294967295u;
    r.recordGame = true;
    r.chapter = 3;
    r.level = 7;
    r.character = 2;
    r.tapToToggle = true;
    r.width = 1280;
    r.height = 720;
    // A street started from the menus: its clocks are anything but 0.
    r.clocks = {
        .frame = 4321, .game = 71.93333333333342, .real = 75.1, .fixed = 71.92, .timeScale = 1};
    r.rateLevelWins = 4;
    r.rateRecordScores = 2;
    r.videoReady = true;
    // Each pair is a length in ticks and how many frames in a row had it, written as 64*100, 65*1
    // and 1280*2. The last length is the longest the table shows accepted: 1281 is refused.
    r.frames = {{64, 100}, {65, 1}, {1280, 2}};
    // Each event sets only the fields its kind uses, and the list is in frame order, with two
    // events sharing frame 1. The coordinates include a negative one and values such as 1e-7f that
    // careless rounding in the text would change.
    r.events = {
        {.frame = 1, .kind = Kind::PointerDown, .pointer = -1, .x = 0.1f, .y = 1e-7f},
        {.frame = 1, .kind = Kind::PointerUp, .pointer = 3, .x = -12.75f, .y = 719.999f},
        {.frame = 5, .kind = Kind::KeyDown, .key = ui::Key::Escape},
        {.frame = 6, .kind = Kind::KeyUp, .key = ui::Key::S},
        {.frame = 7, .kind = Kind::Cancel},
        {.frame = 8, .kind = Kind::Pause},
        {.frame = 9, .kind = Kind::Resume},
        {.frame = 10, .kind = Kind::Viewport, .width = 800, .height = 600},
        {.frame = 11, .kind = Kind::VideoReady, .ready = false},
        {.frame = 103, .kind = Kind::Video, .video = ReplayEvent::VideoOutcome::Closed},
    };
    // Written as "result lost 259 130 -3 0": false becomes the word "lost", and the last number is
    // the stars, from 0 to 3.
    r.result = replay::ReplayResult{false, 259, 130, -3, 0};
    return r;
}

TEST(ReplayText, ReadsBackWhatItWritesToTheBit) {
    const Replay original = Sample();
    const std::string text = ReplayText::Write(original);
    const auto read = ReplayText::Read(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, original);
    // A second writing must give the same characters, so a value has one spelling and nothing
    // drifts over repeated saves.
    EXPECT_EQ(ReplayText::Write(*read.replay), text);
    // The count is the sum of the runs, not the number of runs, which is 3.
    EXPECT_EQ(read.replay->FrameCount(), 103);
}

TEST(ReplayText, LongRunListsSpreadOverShortLines) {
    Replay r = Sample();
    r.frames.clear();
    // The lengths cycle from 60 to 67, so no two neighbours are equal and the list cannot be
    // shortened by joining runs.
    for (int i = 0; i < 1000; ++i) r.frames.push_back({60 + i % 8, 1});
    r.events.clear();
    const std::string text = ReplayText::Write(r);
    const auto read = ReplayText::Read(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->frames, r.frames);
}

struct BadCase {
    const char* what;
    // Only the first match is replaced, so `from` needs enough of its line to hit the right place.
    // An empty `to` deletes the text.
    std::string from, to;  // the sample's text with `from` replaced by `to`
    const char* error;     // part of the one line that says why
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

class ReplayTextRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ReplayTextRefuses, WithOneLineThatSaysWhy) {
    std::string text = ReplayText::Write(Sample());
    const BadCase& c = GetParam();
    const auto at = text.find(c.from);
    // Ends the case when the sample's text no longer holds the piece to alter; replacing at npos
    // would throw instead.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const auto read = ReplayText::Read(text);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
}

// The case names become test names, so they must be unique and made of letters, digits or
// underscores. Errors that give a line of the replay text depend on the order in which the header
// is written.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ReplayTextRefuses,
    ::testing::Values(
        BadCase{"OtherFormat", "gassy-replay 2", "gassy-replay 1", "format version 1"},
        BadCase{"NotAReplay", "gassy-replay 2", "PK\x03\x04", "printable ASCII"},
        BadCase{"MissingHeaderLine", "character 2\n", "", "expected \"character\""},
        BadCase{"ShortHash", "0123456789abcdef", "0123", "16 lower-case hex"},
        BadCase{"SeedTooBig", "seed 4294967295", "seed 4294967296", "line 4"},
        BadCase{"LeadingZero", "game Record 3 7", "game Record 03 7", "line 5"},
        BadCase{"UnknownGame", "game Record", "game Tutorial", "Levels or Record"},
        BadCase{"NotASwitch", "tap-to-toggle 1", "tap-to-toggle yes", "0 or 1"},
        BadCase{"HugeViewport", "viewport 1280 720", "viewport 99999 720", "line 9"},
        BadCase{"NegativeClock", "clocks 4321 71.9", "clocks 4321 -71.9", "seconds from 0"},
        BadCase{"EndlessClock", "75.1", "inf", "seconds from 0"},
        BadCase{"FixedStepAhead", "71.92", "72", "fixed up to game"},
        BadCase{"MissingClocks", "clocks ", "clock ", "expected \"clocks\""},
        BadCase{"NotARateCount", "rate-panel 0 4 2", "rate-panel 0 -4 2", "line 11"},
        BadCase{"NotAVideoSwitch", "video-ready 1", "video-ready 2", "0 or 1"},
        BadCase{"ReadyWithoutSwitch", "at 11 video-ready 0", "at 11 video-ready",
                "ready as: 0 or 1"},
        BadCase{"ZeroTicks", "64*100", "0*100", "line 13"},
        BadCase{"SlowFrame", "1280*2", "1281*2", "line 13"},
        BadCase{"TooManyFrames", "64*100", "64*999999999", "no whole number"},
        BadCase{"RunWithoutStar", "65*1", "65", "TICKS*COUNT"},
        BadCase{"UnknownEvent", "at 7 cancel", "at 7 explode", "no kind of event"},
        BadCase{"EventsOutOfOrder", "at 9 resume", "at 2 resume", "out of frame order"},
        BadCase{"EventAfterTheEnd", "at 103 video", "at 104 video", "after the last frame"},
        BadCase{"FrameZero", "at 1 down", "at 0 down", "line 14"},
        BadCase{"InfiniteCoordinate", "-12.75", "inf", "finite coordinates"},
        BadCase{"FarCoordinate", "-12.75", "-1e9", "finite coordinates"},
        BadCase{"UnknownKey", "key-up s", "key-up q", "space, s or escape"},
        BadCase{"ExtraWord", "at 8 pause", "at 8 pause now", "nothing after"},
        BadCase{"DoubleSpace", "at 8 pause", "at 8  pause", "single spaces"},
        BadCase{"CarriageReturn", "at 8 pause\n", "at 8 pause\r\n", "printable ASCII"},
        BadCase{"ForgedStars", "result lost 259 130 -3 0", "result lost 259 130 -3 4",
                "from 0 to 3"},
        BadCase{"LineAfterResult", "end\n", "at 103 cancel\nend\n", "after the result"},
        BadCase{"NoEnd", "end\n", "", "before its \"end\""},
        BadCase{"TextAfterEnd", "end\n", "end\nend\n", "after the \"end\""},
        BadCase{"UnterminatedLine", "end\n", "end", "without its line end"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ReplayText, RefusesOversizedInputUnread) {
    // One byte over the limit. The content is no replay either, so the expected message shows that
    // the size is judged first.
    const std::string huge(ReplayText::kMaxBytes + 1, 'a');
    const auto read = ReplayText::Read(huge);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("more than"), std::string::npos) << read.error;
}

TEST(ReplayText, RefusesAGameWithoutFrames) {
    Replay r = Sample();
    r.frames.clear();
    // Events left behind would lie after the last frame and could draw a different complaint.
    r.events.clear();
    const auto read = ReplayText::Read(ReplayText::Write(r));
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("no frames"), std::string::npos) << read.error;
}

TEST(ReplayText, RefusesTooManyEvents) {
    Replay r = Sample();
    r.result.reset();
    // One event too many, all on frame 1, which exists and keeps them in order, so their number is
    // what is left to object to.
    r.events.assign(ReplayText::kMaxEvents + 1, {.frame = 1, .kind = Kind::Cancel});
    const auto read = ReplayText::Read(ReplayText::Write(r));
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("events"), std::string::npos) << read.error;
}

}  // namespace
