/*
 * Runs the analytics sink against real files and reads them back as one JSON object per line, then
 * checks the dependency check and push messaging. The sink holds events back until collection is
 * switched on, and from then on each test can read the file while the sink is still open. The
 * dependency check and push messaging keep their state in static members, so their tests configure
 * or reset it first and make sure that no callback outlives the local variables it refers to.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/sdk/DependencyCheck.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/PushMessaging.h"
#include "support/TempFolder.h"

namespace {

// Parses each line by itself, so an event spread over two lines, or a blank line, throws and fails
// the test. A file that does not exist gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesAnalytics, AnEventWithAwkwardTextSurvivesTheFileIntact) {
    testsupport::TempFolder folder;
    // The folder "data" does not exist yet, so the sink has to create it. The clock passed in
    // makes the time a fixed "T".
    sdk::JsonLinesAnalytics sink(folder / "data" / "analytics.jsonl",
                                 [] { return std::string("T"); });
    sink.SetCollectionEnabled(true);
    const std::string awkward = "line\nbreak \"quoted\" back\\slash\ttab \x01 ünï 漢字 }{";
    sink.LogEvent(
        "GameLevels",
        {{"GameType", "Levels"}, {"Chapter", std::int64_t{-9000000000}}, {"Text", awkward}});
    sink.LogEvent("SplashScene", {});
    const auto lines = ReadLines(folder / "data" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "GameLevels");
    EXPECT_EQ(lines[0]["time"], "T");
    const auto& p = lines[0]["parameters"];
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (nlohmann::json{{"name", "GameType"}, {"type", "text"}, {"value", "Levels"}}));
    EXPECT_EQ(p[1]["type"], "int");
    EXPECT_EQ(p[1]["value"].get<std::int64_t>(), -9000000000);
    EXPECT_EQ(p[2]["value"], awkward);
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST(JsonLinesAnalytics, BytesThatAreNotUtf8CannotBreakALine) {
    const std::string line =
        sdk::JsonLinesAnalytics::Line("T", "E", {{"Bad", std::string("a\xFF\xC3z")}});
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which "z" is not. Each of
    // the two becomes one U+FFFD (EF BF BD), and the "z" is kept.
    EXPECT_EQ(nlohmann::json::parse(line)["parameters"][0]["value"], "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(JsonLinesAnalytics, EventsWaitUntilCollectionIsSwitchedOn) {
    testsupport::TempFolder folder;
    sdk::JsonLinesAnalytics sink(folder / "analytics.jsonl");
    sink.LogEvent("SplashScene", {});
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
    sink.SetCollectionEnabled(true);
    sink.LogEvent("MenuScene", {});
    const auto lines = ReadLines(folder / "analytics.jsonl");
    // The event logged before the switch is kept and comes first, so the order of logging holds.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "SplashScene");
    EXPECT_EQ(lines[1]["event"], "MenuScene");
}

TEST(JsonLinesAnalytics, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    engine::Log::ClearCapture();
    engine::Log::SetEcho(false);
    // No folder can be created under /proc, even by root, so every write fails.
    sdk::JsonLinesAnalytics sink("/proc/no-such-folder/analytics.jsonl");
    sink.SetCollectionEnabled(true);
    for (int i = 0; i < 3; ++i) sink.LogEvent("MenuScene", {});
    // Drained before counting, so that a report posted to the frame loop has reached the log.
    sdk::FrameLoopQueue::Drain();
    EXPECT_EQ(engine::Log::Count("Analytics: cannot write"), 1u);
}

TEST(JsonLinesAnalytics, AFullFileIsKeptAsTheOlderOneAndANewOneStarts) {
    testsupport::TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    const auto older = sdk::JsonLinesAnalytics::OlderFile(file);
    // The extra byte is the line break. "Earlier" is two letters shorter than "MenuScene", so the
    // first file has only two bytes left after three lines and the fourth still starts a new one.
    const std::size_t lineBytes = sdk::JsonLinesAnalytics::Line("T", "MenuScene", {}).size() + 1;
    {
        // A file left by an earlier run counts towards the limit.
        std::ofstream earlier(file, std::ios::binary);
        earlier << sdk::JsonLinesAnalytics::Line("T", "Earlier", {}) << '\n';
    }
    sdk::JsonLinesAnalytics sink(
        file, [] { return std::string("T"); }, 3 * lineBytes);
    sink.SetCollectionEnabled(true);
    for (int i = 0; i < 7; ++i) sink.LogEvent("MenuScene", {});

    // 1 + 7 lines, three to a file: the last file holds the last two, the older one the
    // three before; the earliest three are gone.
    EXPECT_EQ(ReadLines(file).size(), 2u);
    const auto kept = ReadLines(older);
    ASSERT_EQ(kept.size(), 3u);
    for (const auto& line : kept) EXPECT_EQ(line["event"], "MenuScene");
    EXPECT_LE(std::filesystem::file_size(file), 3 * lineBytes);
    EXPECT_LE(std::filesystem::file_size(older), 3 * lineBytes);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 2u) << "one older file is kept, no more";
}

TEST(DependencyCheck, AnswersFromAnotherThread) {
    sdk::DependencyCheck::Configure(sdk::DependencyStatus::Available, 0.01);
    std::atomic<bool> answered{false};
    std::thread::id answeredOn;
    sdk::DependencyCheck::CheckAndFixDependenciesAsync([&](sdk::DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answered = status == sdk::DependencyStatus::Available;
    });
    // Waits for the answer before the locals are read, and before they go out of scope while the
    // callback still refers to them. The join also orders the write of the plain thread id before
    // its read here.
    sdk::DependencyCheck::JoinAll();
    EXPECT_TRUE(answered);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST(PushMessaging, RegisteredHandlersHearTokensAndMessages) {
    sdk::PushMessaging::Reset();
    int tokens = 0, messages = 0;
    sdk::PushMessaging::AddTokenReceived([&](const void*, const sdk::PushToken&) { ++tokens; });
    sdk::PushMessaging::AddMessageReceived(
        [&](const void*, const sdk::PushMessage&) { ++messages; });
    sdk::PushMessaging::DeliverToken({"t"});
    sdk::PushMessaging::DeliverMessage({"f", "d"});
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(messages, 1);
    // The handlers refer to the two counters on this stack, so they are removed before the test
    // returns.
    sdk::PushMessaging::Reset();
}

}  // namespace
