/*
 * Loads the game's JSON content and checks what start-up accepts, refuses and reports. The tests
 * start either from the shipped folder or from a temporary copy that is changed first, hand the
 * folder to Content::LoadAtStartUp, and then look at the content, the asset registry and the
 * captured log. Those three are reached through static calls and outlive a single load, so a test
 * that loads repeatedly resets between its cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/CoreFreshLaunch.h"
#include "core/content/Content.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the shipped content in a temporary folder, to be damaged by a test.
class ContentCopy {
public:
    // Takes only the .json files at the top of the content folder, since directory_iterator does
    // not go into subfolders. Edits are made to these copies and do not reach the shipped files.
    ContentCopy() {
        for (const auto& entry : fs::directory_iterator(GS_CONTENT_DIR))
            if (entry.path().extension() == ".json")
                fs::copy(entry.path(), folder_ / entry.path().filename().string());
    }

    const fs::path& dir() const { return folder_.Path(); }

    // Parses a file of the copy, lets the caller change the document in memory and writes it back
    // whole. The file has to hold valid JSON already, as the parser throws on anything else;
    // broken text goes through Write instead.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) const {
        json doc;
        {
            // The inner block closes the reader before Write opens the same file and empties it.
            std::ifstream in(dir() / file);
            in >> doc;
        }
        edit(doc);
        Write(file, doc.dump(2));
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(dir() / file) << text;
    }

private:
    testsupport::TempFolder folder_;
};

class ContentLoaderTest : public CoreFreshLaunch {};

TEST_F(ContentLoaderTest, ShippedContentLoadsAndRegistersChaptersByAssetName) {
    ASSERT_TRUE(Content::LoadAtStartUp(GS_CONTENT_DIR));
    // The streamed text is evaluated only when the check fails, that is when at least one line was
    // captured, so front() is not called on an empty list.
    EXPECT_EQ(engine::Log::Count(""), 0u) << engine::Log::Captured().front().text;
    const auto& content = Content::Get();
    ASSERT_FALSE(content.chapters.empty());
    EXPECT_EQ(engine::AssetRegistry::Find<ChapterData>(content.chapters[0]->assetName),
              content.chapters[0]);
}

// One way to damage the content and the error it must produce. Damage runs on a fresh copy per
// case, and the fragments are looked for one by one, so their order in the line does not matter.
struct BrokenContent {
    const char* what;
    std::function<void(const ContentCopy&)> damage;
    std::vector<std::string> message;  // fragments the one error line must contain
};

TEST_F(ContentLoaderTest, BrokenContentStopsStartUpWithOneErrorNamingFileFieldAndExpectation) {
    const std::vector<BrokenContent> cases{
        {"missing file",
         [](const ContentCopy& c) { fs::remove(c.dir() / "chapters.json"); },
         {"chapters.json", "missing", "expected a JSON file"}},
        {"not JSON",
         [](const ContentCopy& c) { c.Write("locations.json", "{\"locations\": [ {"); },
         {"locations.json", "not valid JSON"}},
        {"nested far too deep",
         [](const ContentCopy& c) {
             // The brackets balance, so the text is well-formed JSON and its depth is what must be
             // refused: 70,000 lists inside three outer levels, against a limit of 100.
             c.Write("chapters.json", R"({"chapters":[{"levels":)" + std::string(70000, '[') +
                                          std::string(70000, ']') + "}]}");
         },
         {"chapters.json", "nested deeper than 100 levels"}},
        {"unknown enumeration name",
         [](const ContentCopy& c) {
             c.Edit("chapters.json", [](json& d) {
                 d["chapters"][0]["levels"][0]["tasks"][0]["vehicle"] = "Taxii";
             });
         },
         {"chapters.json", "chapters[0].levels[0].tasks[0].vehicle", "expected one of None, Bus",
          "Porche", "\"Taxii\""}},
        {"template name that resolves to nothing",
         [](const ContentCopy& c) {
             c.Edit("locations.json", [](json& d) {
                 d["locations"][1]["vehicleData"][0]["vehicleTemplate"] = "Vehicle.Nowhere";
             });
         },
         {"locations.json", "locations[1].vehicleData[0].vehicleTemplate",
          "registered object template", "Vehicle.Nowhere"}},
        {"picture name that resolves to nothing",
         [](const ContentCopy& c) {
             c.Edit("effects.json", [](json& d) { d["fartEffects"][3]["image"] = "Nope"; });
         },
         {"effects.json", "fartEffects[3].image", "registered picture"}},
        {"missing member",
         [](const ContentCopy& c) {
             c.Edit("chapters.json",
                    [](json& d) { d["chapters"][2]["levels"][4].erase("points"); });
         },
         {"chapters.json", "chapters[2].levels[4]", "\"points\" is missing"}},
        {"wrong type",
         [](const ContentCopy& c) {
             c.Edit("locations.json",
                    [](json& d) { d["locations"][0]["vehicleData"][2]["vehicleSpeed"] = "fast"; });
         },
         {"locations.json", "locations[0].vehicleData[2].vehicleSpeed", "expected a number"}},
        {"misspelt member",
         [](const ContentCopy& c) {
             c.Edit("characters.json", [](json& d) { d["characters"][0]["prices"] = 3; });
         },
         {"characters.json", "characters[0].prices", "unknown member"}},
        {"position of two numbers",
         [](const ContentCopy& c) {
             c.Edit("locations.json", [](json& d) {
                 // nlohmann turns a braced list of numbers into a JSON array, here [1, 2], one
                 // number short of a position.
                 d["locations"][3]["mainCharactersPosition"][1] = {1, 2};
             });
         },
         {"locations.json", "locations[3].mainCharactersPosition[1]", "a list of 3 numbers"}},
        {"colour channel above 1",
         [](const ContentCopy& c) {
             c.Edit("effects.json", [](json& d) {
                 d["specialItems"][0]["color"]["colorMin"] = {2.0, 0.0, 0.0, 1.0};
             });
         },
         {"effects.json", "specialItems[0].color.colorMin", "channels from 0 to 1"}},
        {"two chapters with one asset name",
         [](const ContentCopy& c) {
             c.Edit("chapters.json",
                    [](json& d) { d["chapters"][1]["assetName"] = d["chapters"][0]["assetName"]; });
         },
         {"chapters.json", "chapters[1].assetName", "no other chapter has"}},
        {"six daily rewards",
         [](const ContentCopy& c) {
             // Erases by index: dropping the seventh amount, index 6, leaves six.
             c.Edit("rewards.json", [](json& d) { d["dailyRewardCoins"].erase(6); });
         },
         {"rewards.json", "dailyRewardCoins", "7 amounts"}},
        {"a daily reward of no coins",
         [](const ContentCopy& c) {
             c.Edit("rewards.json", [](json& d) { d["dailyRewardCoins"][2] = 0; });
         },
         {"rewards.json", "dailyRewardCoins[2]", "above 0"}},
        {"placeholder list missing",
         [](const ContentCopy& c) { fs::remove(c.dir() / "placeholders.json"); },
         {"placeholders.json", "missing"}},
        {"placeholder collider of zero width",
         [](const ContentCopy& c) {
             c.Edit("placeholders.json", [](json& d) {
                 d["objectTemplates"][0]["colliderSize"] = {0.0, 1.0};
             });
         },
         {"placeholders.json", "objectTemplates[0].colliderSize", "above 0"}},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        engine::AssetRegistry::Clear();
        // Lines left by the case before would add to the count of exactly one checked below.
        engine::Log::ClearCapture();
        GameLaunch::Reset();
        // A new copy each turn keeps the damage of one case out of the next.
        ContentCopy copy;
        broken.damage(copy);

        EXPECT_FALSE(Content::LoadAtStartUp(copy.dir()));
        EXPECT_FALSE(Content::IsLoaded());
        // Counts the whole capture rather than errors alone, so an extra line fails the case too.
        // The assertion is fatal because front() needs a line to return.
        ASSERT_EQ(engine::Log::Captured().size(), 1u);
        const auto& line = engine::Log::Captured().front();
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        for (const auto& fragment : broken.message)
            EXPECT_NE(line.text.find(fragment), std::string::npos)
                << "\"" << fragment << "\" not in: " << line.text;
    }
}

TEST_F(ContentLoaderTest, RealAssetsRegisteredFirstAreKeptAndUsedByTheRecords) {
    auto real = std::make_shared<const engine::ObjectTemplate>("Vehicle.NewYork.Taxi",
                                                               [](engine::GameObject&) {});
    // Has to come before the load: the test is about whether loading leaves an asset already under
    // this name alone. The template's callback does nothing, as only the object's identity is
    // compared.
    engine::AssetRegistry::Register<engine::ObjectTemplate>("Vehicle.NewYork.Taxi", real);

    ASSERT_TRUE(Content::LoadAtStartUp(GS_CONTENT_DIR));

    EXPECT_EQ(engine::AssetRegistry::Find<engine::ObjectTemplate>("Vehicle.NewYork.Taxi"), real);
    const auto& newYork = Content::Get().locations.at(0);
    // Without this flag the test would pass unchecked if New York listed no taxi.
    bool found = false;
    for (const auto& vehicle : newYork->vehicleData)
        if (vehicle->vehicle == GameData::Vehicles::Taxi) {
            EXPECT_EQ(vehicle->vehicleTemplate, real);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(ContentLoaderTest, NullReferencesAreAllowedWhereTheRecordMayBeEmpty) {
    ContentCopy copy;
    // Null is a value here, unlike an erased member: the keys stay in place, and the load must
    // succeed with empty references.
    copy.Edit("chapters.json", [](json& d) {
        d["chapters"][0]["chapterCard"] = nullptr;
        d["chapters"][0]["levels"][0]["tasks"][0]["sprite"] = nullptr;
    });
    ASSERT_TRUE(Content::LoadAtStartUp(copy.dir()));
    const auto& chapter = Content::Get().chapters.at(0);
    EXPECT_EQ(chapter->chapterCard, nullptr);
    EXPECT_EQ(chapter->levels.at(0)->tasks.at(0)->sprite, nullptr);
}

}  // namespace
