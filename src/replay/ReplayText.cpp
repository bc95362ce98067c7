/*
 * Converts a Replay to and from a strict line-based text. Write puts out the header lines in a
 * fixed order, then the frame runs, the events, the result if there is one, and "end". Reader
 * takes the same lines back: NextLine checks and splits a line into words_, Header or BodyLine
 * interprets them, and the first failure is kept in error_ and ends the run. The name tables serve
 * both directions, so a change to the format has to be made in Write and Reader together.
 */
#include "replay/ReplayText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace replay {

namespace {

using Kind = ReplayEvent::Kind;
using Outcome = ReplayEvent::VideoOutcome;
using ReadResult = ReplayText::ReadResult;

// The first word of the file, followed by the format version: "gassy-replay 2".
constexpr std::string_view kMagic = "gassy-replay";
// Runs written per "frames" line, so no line grows long.
constexpr std::size_t kRunsPerLine = 16;
// A full frames line fits whatever its numbers: a run takes at most a space, 10 digits, a star and
// 19 digits, so 16 runs take 496 bytes and "frames" 6 more, 502 in all.
constexpr std::size_t kMaxLineBytes = 512;

// These words are the file format: renaming one makes existing files unreadable. A new kind needs
// an entry here and a case in both Event and Write.
constexpr std::array<std::pair<Kind, std::string_view>, 10> kKindNames = {{
    {Kind::PointerDown, "down"},
    {Kind::PointerUp, "up"},
    {Kind::KeyDown, "key-down"},
    {Kind::KeyUp, "key-up"},
    {Kind::Cancel, "cancel"},
    {Kind::Pause, "pause"},
    {Kind::Resume, "resume"},
    {Kind::Viewport, "viewport"},
    {Kind::Video, "video"},
    {Kind::VideoReady, "video-ready"},
}};
// Enter and Backspace have no name because the recorder leaves them out.
constexpr std::array<std::pair<ui::Key, std::string_view>, 3> kKeyNames = {{
    {ui::Key::Space, "space"},
    {ui::Key::S, "s"},
    {ui::Key::Escape, "escape"},
}};
constexpr std::array<std::pair<Outcome, std::string_view>, 3> kVideoNames = {{
    {Outcome::Finished, "finished"},
    {Outcome::Closed, "closed"},
    {Outcome::Failed, "failed"},
}};

// Gives "?" for a value without an entry. No table holds that word, so reading such a line back
// fails instead of yielding a wrong value.
template <class Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                        Value value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return "?";
}

// The reverse of NameOf; the word must match exactly, including case.
template <class Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                             std::string_view name) {
    for (const auto& [v, n] : names)
        if (n == name) return v;
    return std::nullopt;
}

// Floats are written with enough digits to read back to the same bits.
std::string Float(float value) {
    // fmt picks the shortest digits that identify the value in its own type, so 0.1f becomes
    // "0.1".
    return fmt::format("{}", value);
}

// Clocks are seconds since launch: finite, from 0, and below about 30 years.
constexpr double kMaxClock = 1e9;
// Reads a number from 0 to max that fills the whole text. The type of max chooses the type that is
// parsed.
template <class Real>
std::optional<Real> Seconds(std::string_view text, Real max) {
    Real value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", and a NaN would pass both range comparisons, hence the
    // separate test for a finite value.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// Splits at every single space and keeps empty words: "a  b" gives "a", "" and "b", and an empty
// line gives one empty word. NextLine relies on this to notice doubled, leading and trailing
// spaces. The words are views into the line, not copies.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing space still yields its empty last word: for "a "
    // the second round starts at 2, the line's size.
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return words;
}

// Reads a whole number from min to max, both included, that fills the whole text. A leading zero
// is refused, so "0" passes but "07" does not; a number too large for the type comes back from
// from_chars as an error.
template <class Number>
std::optional<Number> Whole(std::string_view text, Number min, Number max) {
    Number value{};
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Unlike Seconds this takes negative values, up to a million pixels either way.
std::optional<float> Coordinate(std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value) || std::fabs(value) > 1e6f)
        return std::nullopt;
    return value;
}

// Reads one line after another; the first problem stops it with the line's number.
class Reader {
public:
    // Keeps only a view, so the text has to outlive the run. The finished Replay holds its own
    // strings.
    explicit Reader(std::string_view text) : text_(text) {}

    // Checks the size before any parsing, then reads the header, the body up to "end", and last
    // the rules that need the whole file. A failure returns an error and no replay, not a partly
    // filled one.
    ReadResult Run() {
        if (text_.size() > ReplayText::kMaxBytes)
            return Fail(fmt::format("replay: {} bytes, more than the {} a replay may have",
                                    text_.size(), ReplayText::kMaxBytes));
        Replay r;
        if (!Header(r)) return Failed();
        while (true) {
            if (!NextLine()) return Failed();
            // "end" with further words is not the end line; it falls through to BodyLine, which
            // refuses it.
            if (words_[0] == "end" && words_.size() == 1) break;
            if (!BodyLine(r)) return Failed();
        }
        if (offset_ < text_.size()) return Fail("replay: text after the \"end\" line");
        if (r.FrameCount() == 0) return Fail("replay: no frames");
        // Checked only here because frames and event lines may come in any order in the body.
        // Event keeps the frames from going backwards, so the last event has the highest one.
        if (!r.events.empty() && r.events.back().frame > r.FrameCount())
            return Fail(fmt::format("replay: an event at frame {}, after the last frame {}",
                                    r.events.back().frame, r.FrameCount()));
        return {std::move(r), {}};
    }

private:
    // Each header line must be there, in this order and with this many words. The counts given to
    // word include the key itself, which makes the words_ indexes after it valid.
    bool Header(Replay& r) {
        const auto word = [this](std::string_view key, std::size_t count) {
            return NextLine() && Expect(key, count);
        };
        if (!word(kMagic, 2)) return false;
        // An unreadable version gives an empty optional, which also differs from kFormatVersion
        // and ends up in the same error.
        if (Whole<int>(words_[1], 1, 1000) != Replay::kFormatVersion)
            return Bad(fmt::format("format version {}; this game reads version {}", words_[1],
                                   Replay::kFormatVersion));
        if (!word("game-version", 2)) return false;
        if (words_[1].empty() || words_[1].size() > 32)
            return Bad("a game version of 1 to 32 characters");
        r.gameVersion = std::string(words_[1]);
        if (!word("content-hash", 2)) return false;
        if (words_[1].size() != 16 ||
            words_[1].find_first_not_of("0123456789abcdef") != std::string_view::npos)
            return Bad("a content hash of 16 lower-case hex digits");
        r.contentHash = std::string(words_[1]);
        if (!word("seed", 2)) return false;
        // The seed may use the full 32 bits, so the limits are unsigned like the field.
        if (!Take(words_[1], r.seed, 0u, std::numeric_limits<std::uint32_t>::max())) return false;
        if (!word("game", 4)) return false;
        if (words_[1] != "Levels" && words_[1] != "Record")
            return Bad("a game of Levels or Record");
        r.recordGame = words_[1] == "Record";
        if (!Take(words_[2], r.chapter, 0, 1000) || !Take(words_[3], r.level, 0, 1000))
            return false;
        if (!word("character", 2) || !Take(words_[1], r.character, 0, 1000)) return false;
        if (!word("tap-to-toggle", 2) || !Switch(words_[1], r.tapToToggle)) return false;
        if (!word("reduced-motion", 2) || !Switch(words_[1], r.reducedMotion)) return false;
        if (!word("viewport", 3) || !Size(words_[1], words_[2], r.width, r.height)) return false;
        if (!word("clocks", 6) || !Clocks(r.clocks)) return false;
        // The upper limit 1 << 30 keeps the counts well inside an int.
        if (!word("rate-panel", 4) || !Switch(words_[1], r.rateNever) ||
            !Take(words_[2], r.rateLevelWins, 0, 1 << 30) ||
            !Take(words_[3], r.rateRecordScores, 0, 1 << 30))
            return false;
        return word("video-ready", 2) && Switch(words_[1], r.videoReady);
    }

    // Takes the frame number and four times from the words after "clocks". The fixed clock may lag
    // behind the game clock or equal it, but not lead it: a fixed of 2.5 with a game of 2.49 is
    // refused.
    bool Clocks(engine::World::Clocks& clocks) {
        if (!Take(words_[1], clocks.frame, 0LL, 1LL << 40)) return false;
        const auto game = Seconds(words_[2], kMaxClock), real = Seconds(words_[3], kMaxClock),
                   fixed = Seconds(words_[4], kMaxClock);
        // The float limit makes Seconds parse the scale as a float; the three clocks are parsed as
        // doubles.
        const auto scale = Seconds(words_[5], 100.0f);
        if (!game || !real || !fixed || !scale || *fixed > *game)
            return Bad("clocks as: FRAME GAME REAL FIXED SCALE, seconds from 0, fixed up to game");
        clocks.game = *game;
        clocks.real = *real;
        clocks.fixed = *fixed;
        clocks.timeScale = *scale;
        return true;
    }

    bool BodyLine(Replay& r) {
        // The result has to be the last line before "end", so a second one is refused here too. A
        // file without a result is accepted.
        if (r.result) return Bad("nothing but \"end\" after the result");
        if (words_[0] == "frames") return Frames(r);
        if (words_[0] == "at") return Event(r);
        if (words_[0] == "result") return Result(r);
        return Bad(fmt::format("\"{}\" is no line of a replay", words_[0]));
    }

    // Adds one line's runs to those already read. "frames 64*600 128*1" is 600 frames of 1/60 s
    // and one of 1/30 s.
    bool Frames(Replay& r) {
        if (words_.size() < 2 || words_.size() > kRunsPerLine + 1)
            return Bad(fmt::format("1 to {} runs on a frames line", kRunsPerLine));
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const auto star = words_[i].find('*');
            if (star == std::string_view::npos) return Bad("a frame run as TICKS*COUNT");
            FrameRun run;
            if (!Take(words_[i].substr(0, star), run.ticks, 1, ReplayText::kMaxTicks) ||
                !Take(words_[i].substr(star + 1), run.count, 1LL, ReplayText::kMaxFrames))
                return false;
            // The total runs across all frames lines and is checked after each run, so it is at
            // most twice kMaxFrames when the check catches it.
            frames_ += run.count;
            if (frames_ > ReplayText::kMaxFrames)
                return Bad(fmt::format("more than {} frames", ReplayText::kMaxFrames));
            r.frames.push_back(run);
        }
        return true;
    }

    // Reads "at FRAME KIND" and the values that kind takes. Fields the kind does not use keep
    // their defaults.
    bool Event(Replay& r) {
        if (words_.size() < 3) return Bad("an event as: at FRAME KIND ...");
        if (r.events.size() >= ReplayText::kMaxEvents)
            return Bad(fmt::format("more than {} events", ReplayText::kMaxEvents));
        ReplayEvent e;
        if (!Take(words_[1], e.frame, 1LL, ReplayText::kMaxFrames)) return false;
        // Several events may share a frame, and their order in the file is kept. ReplayPlayer and
        // ReplayAdService walk the events once with a single index, which works only while frames
        // do not go back.
        if (!r.events.empty() && e.frame < r.events.back().frame)
            return Bad("events out of frame order");
        const auto kind = ValueOf(kKindNames, words_[2]);
        if (!kind) return Bad(fmt::format("\"{}\" is no kind of event", words_[2]));
        e.kind = *kind;
        // The words after the kind. Each case tests this count before it touches words_[3] and
        // later.
        const std::size_t args = words_.size() - 3;
        switch (e.kind) {
            case Kind::PointerDown:
            case Kind::PointerUp: {
                if (args != 3) return Bad("a pointer event as: POINTER X Y");
                const auto x = Coordinate(words_[4]), y = Coordinate(words_[5]);
                if (!TakeSigned(words_[3], e.pointer) || !x || !y)
                    return Bad("a pointer from -1 and finite coordinates");
                e.x = *x;
                e.y = *y;
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyUp: {
                // The count is tested first, so a missing word becomes an empty optional and gets
                // the same message as an unknown key.
                const auto key = args == 1 ? ValueOf(kKeyNames, words_[3]) : std::nullopt;
                if (!key) return Bad("a key of space, s or escape");
                e.key = *key;
                break;
            }
            case Kind::Viewport:
                if (args != 2) return Bad("a viewport as: WIDTH HEIGHT");
                // Size has already stored its message through Take, so nothing is added here.
                if (!Size(words_[3], words_[4], e.width, e.height)) return false;
                break;
            case Kind::Video: {
                const auto outcome = args == 1 ? ValueOf(kVideoNames, words_[3]) : std::nullopt;
                if (!outcome) return Bad("a video outcome of finished, closed or failed");
                e.video = *outcome;
                break;
            }
            case Kind::VideoReady:
                if (args != 1) return Bad("whether a video is ready as: 0 or 1");
                if (!Switch(words_[3], e.ready)) return false;
                break;
            case Kind::Cancel:
            case Kind::Pause:
            case Kind::Resume:
                if (args != 0) return Bad("nothing after this kind of event");
                break;
        }
        r.events.push_back(e);
        return true;
    }

    // Reads the booked result, for example "result won 1200 35 80 3".
    bool Result(Replay& r) {
        if (!Expect("result", 6)) return false;
        if (words_[1] != "won" && words_[1] != "lost") return Bad("a result of won or lost");
        ReplayResult result;
        result.won = words_[1] == "won";
        constexpr int kMax = 1 << 30;
        // Points, coins and experience may be negative, stars only 0 to 3. If the stars fail, Take
        // has stored its own message and Bad keeps that one.
        if (!TakeSigned(words_[2], result.points, kMax) ||
            !TakeSigned(words_[3], result.coins, kMax) ||
            !TakeSigned(words_[4], result.experience, kMax) || !Take(words_[5], result.stars, 0, 3))
            return Bad("a result as: won|lost POINTS COINS EXPERIENCE STARS");
        r.result = result;
        return true;
    }

    // A side of 0 pixels is refused; the same limits hold for the header's viewport and for
    // viewport events.
    bool Size(std::string_view w, std::string_view h, int& width, int& height) {
        return Take(w, width, 1, ReplayText::kMaxPixels) &&
               Take(h, height, 1, ReplayText::kMaxPixels);
    }

    bool Switch(std::string_view text, bool& value) {
        if (text != "0" && text != "1") return Bad("0 or 1");
        value = text == "1";
        return true;
    }

    // Whole with an error message; value stays untouched on failure. Field and limits must have
    // the same type for Number to be deduced, which is why callers write 0u, 0LL or 1LL.
    template <class Number>
    bool Take(std::string_view text, Number& value, Number min, Number max) {
        const auto n = Whole<Number>(text, min, max);
        if (!n) return Bad(fmt::format("\"{}\" is no whole number from {} to {}", text, min, max));
        value = *n;
        return true;
    }

    // Pointers (the mouse is -1) and booked figures (a loss may book less than nothing).
    bool TakeSigned(std::string_view text, int& value, int max = ReplayText::kMaxPointer) {
        // Strips one minus and reads the rest from 0 to max, so "-12" is read as 12 and negated.
        // "-0" is refused, and so is "--5", whose rest is below 0. Unlike Take this stores no
        // message; the callers do.
        const bool negative = !text.empty() && text[0] == '-';
        const auto n = Whole<int>(negative ? text.substr(1) : text, 0, max);
        if (!n || (negative && *n == 0)) return false;
        value = negative ? -*n : *n;
        return true;
    }

    // Compares the key before the count, so a line in the wrong place is reported as such and not
    // as having too few values.
    bool Expect(std::string_view key, std::size_t count) {
        if (words_[0] != key)
            return Bad(fmt::format("expected \"{}\", found \"{}\"", key, words_[0]));
        if (words_.size() != count)
            return Bad(fmt::format("\"{}\" takes {} values", key, count - 1));
        return true;
    }

    // Moves to the next line and refills words_. On success there is at least one word and none is
    // empty, so words_[0] may be read without a test.
    bool NextLine() {
        if (offset_ >= text_.size()) return Bad("the file ends before its \"end\" line");
        const std::size_t newline = text_.find('\n', offset_);
        // The last line needs its line end too, so a file cut off in the middle of a line is
        // refused.
        if (newline == std::string_view::npos) return Bad("a line without its line end");
        const std::string_view line = text_.substr(offset_, newline - offset_);
        // Counted only once the line is complete; the two errors above therefore name the last
        // line read before them.
        offset_ = newline + 1;
        ++line_;
        if (line.size() > kMaxLineBytes)
            return Bad(fmt::format("a line longer than {} bytes", kMaxLineBytes));
        // This refuses tabs and the carriage return of Windows line ends. Bytes from 0x80 up fail
        // as well: they are below 0x20 where char is signed and above 0x7e where it is not.
        for (const char c : line)
            if (c < 0x20 || c > 0x7e) return Bad("a character that is no printable ASCII");
        words_ = Words(line);
        for (const auto w : words_)
            if (w.empty()) return Bad("words are separated by single spaces");
        return true;
    }

    // Returns false so that callers can pass it straight on. Only the first message is kept,
    // because callers further out may report the same failure in more general words.
    bool Bad(const std::string& what) {
        if (error_.empty()) error_ = fmt::format("replay: line {}: {}", line_, what);
        return false;
    }
    // For failures that Bad has recorded with a line number.
    ReadResult Failed() { return {std::nullopt, error_}; }
    // For problems of the whole file, which belong to no single line.
    ReadResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

    std::string_view text_;
    std::size_t offset_ = 0;
    int line_ = 0;
    // Frames read so far over all runs, for the kMaxFrames limit.
    long long frames_ = 0;
    // Views into text_, replaced by each NextLine; whatever must last is copied out of them.
    std::vector<std::string_view> words_;
    std::string error_;
};

}  // namespace

// Runs 64*2 and 65*1 make 3 frames; without runs it is 0.
long long Replay::FrameCount() const {
    long long total = 0;
    for (const FrameRun& run : frames) total += run.count;
    return total;
}

// Writes the lines in the order Header expects them. Nothing is checked here: a game version that
// is empty, longer than 32 characters or contains a space gives a text that Read refuses.
std::string ReplayText::Write(const Replay& r) {
    std::string out = fmt::format("{} {}\n", kMagic, Replay::kFormatVersion);
    out += fmt::format("game-version {}\ncontent-hash {}\nseed {}\n", r.gameVersion, r.contentHash,
                       r.seed);
    // The :d format writes a bool as 0 or 1, the only forms Switch accepts; plain braces would
    // write true or false.
    out += fmt::format("game {} {} {}\ncharacter {}\ntap-to-toggle {:d}\nreduced-motion {:d}\n",
                       r.recordGame ? "Record" : "Levels", r.chapter, r.level, r.character,
                       r.tapToToggle, r.reducedMotion);
    out += fmt::format("viewport {} {}\n", r.width, r.height);
    out += fmt::format("clocks {} {} {} {} {}\n", r.clocks.frame, r.clocks.game, r.clocks.real,
                       r.clocks.fixed, r.clocks.timeScale);
    out += fmt::format("rate-panel {:d} {} {}\nvideo-ready {:d}\n", r.rateNever, r.rateLevelWins,
                       r.rateRecordScores, r.videoReady);
    // 20 runs make one line of 16 and one of 4. Without runs no frames line is written, and Read
    // refuses the text.
    for (std::size_t i = 0; i < r.frames.size(); i += kRunsPerLine) {
        out += "frames";
        for (std::size_t j = i; j < r.frames.size() && j < i + kRunsPerLine; ++j)
            out += fmt::format(" {}*{}", r.frames[j].ticks, r.frames[j].count);
        out += '\n';
    }
    for (const ReplayEvent& e : r.events) {
        // The values that follow must match, in number and order, what Reader::Event takes for the
        // same kind.
        out += fmt::format("at {} {}", e.frame, NameOf(kKindNames, e.kind));
        switch (e.kind) {
            case Kind::PointerDown:
            case Kind::PointerUp:
                out += fmt::format(" {} {} {}", e.pointer, Float(e.x), Float(e.y));
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                out += fmt::format(" {}", NameOf(kKeyNames, e.key));
                break;
            case Kind::Viewport:
                out += fmt::format(" {} {}", e.width, e.height);
                break;
            case Kind::Video:
                out += fmt::format(" {}", NameOf(kVideoNames, e.video));
                break;
            case Kind::VideoReady:
                out += fmt::format(" {:d}", e.ready);
                break;
            case Kind::Cancel:
            case Kind::Pause:
            case Kind::Resume:
                break;
        }
        out += '\n';
    }
    // Left out when there is no result, which Read takes as a replay without one.
    if (r.result) {
        out +=
            fmt::format("result {} {} {} {} {}\n", r.result->won ? "won" : "lost", r.result->points,
                        r.result->coins, r.result->experience, r.result->stars);
    }
    // Read demands this line, so a file that lost its tail is noticed even if the cut falls
    // between two lines.
    out += "end\n";
    return out;
}

// A Reader serves for one text, since its offset, line number and error are not reset.
ReplayText::ReadResult ReplayText::Read(std::string_view text) {
    return Reader(text).Run();
}

}  // namespace replay
