#include "platform/render/TemplateContent.h"
#include "platform/engine/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/BackgroundLaunch.h"
#include "platform/engine/FileText.h"
#include "platform/engine/JsonNesting.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/AnimatorControllerLoader.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/SpriteLoader.h"
#include "platform/render/TemplateLoader.h"

namespace render {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct File {
    std::string label;
    json records;
};

// Every JSON file of a folder, in name order, as name: record objects, with the error
// lines of those that are not. Pure, so that the folders can be read side by side.
struct Folder {
    std::vector<File> files;
    std::vector<std::string> errors;
};

std::vector<fs::path> JsonFiles(const fs::path& dir) {
    std::vector<fs::path> paths;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return paths;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

Folder ReadFolder(const fs::path& dir) {
    Folder folder;
    for (const auto& path : JsonFiles(dir)) {
        const std::string label = dir.filename().string() + "/" + path.filename().string();
        // Parsing text in memory is several times faster than parsing from the stream.
        const std::string text = engine::FileText::Read(path).value_or("");
        if (engine::JsonNesting::Deeper(text)) {
            folder.errors.push_back(label + ": nested deeper than " +
                                    std::to_string(engine::JsonNesting::kMaxDepth) + " levels");
            continue;
        }
        json records = json::parse(text, nullptr, false);
        if (records.is_discarded() || !records.is_object()) {
            folder.errors.push_back(label + ": not a JSON object of name: record");
            continue;
        }
        folder.files.push_back({label, std::move(records)});
    }
    return folder;
}

// Every JSON file of a folder, in name order, split into its records still to be read.
struct ScannedFile {
    std::string label;
    ContentRecord::Named records;
};

std::vector<ScannedFile> ScanFolder(const fs::path& dir, int& errors) {
    std::vector<ScannedFile> files;
    for (const auto& path : JsonFiles(dir)) {
        const std::string label = dir.filename().string() + "/" + path.filename().string();
        auto scan = ContentRecord::ScanFile(
            std::make_shared<const std::string>(engine::FileText::Read(path).value_or("")));
        if (!scan.error.empty()) {
            engine::Log::Error(label + ": " + scan.error);
            ++errors;
            continue;
        }
        files.push_back({label, std::move(scan.records)});
    }
    return files;
}

// The files of a folder being read; its error lines go to the log here, on the caller's
// thread.
std::vector<File> Take(std::future<Folder>& reading, int& errors) {
    Folder folder = reading.get();
    for (const std::string& line : folder.errors) engine::Log::Error(line);
    errors += static_cast<int>(folder.errors.size());
    return std::move(folder.files);
}

template <class T>
using Parser =
    std::function<std::shared_ptr<T>(const std::string&, const json&, const std::string&)>;

template <class T>
int RegisterEach(const std::vector<File>& files, int& errors, const Parser<T>& parse) {
    int count = 0;
    for (const File& file : files) {
        for (const auto& [name, record] : file.records.items()) {
            try {
                engine::AssetRegistry::Register<T>(name, parse(name, record, file.label));
                ++count;
            } catch (const std::exception& e) {
                engine::Log::Error(e.what());
                ++errors;
            }
        }
    }
    return count;
}

// Each record is read and parsed when its asset is first asked for; a broken one is logged
// then.
template <class T>
int RegisterEachOnDemand(std::vector<ScannedFile>&& files, const Parser<T>& parse) {
    int count = 0;
    for (ScannedFile& file : files) {
        auto label = std::make_shared<const std::string>(file.label);
        for (auto& [name, record] : file.records) {
            auto kept = std::make_shared<const ContentRecord>(std::move(record));
            engine::AssetRegistry::RegisterMaker<T>(
                name, [name = name, kept, label, parse]() -> std::shared_ptr<const T> {
                    try {
                        return parse(name, kept->Value(*label + ": \"" + name + "\""), *label);
                    } catch (const std::exception& e) {
                        engine::Log::Error(e.what());
                        return nullptr;
                    }
                });
            ++count;
        }
    }
    return count;
}

using Summary = TemplateContent::Summary;

// Everything read and built at once, so that every error is found: tests and tools.
Summary LoadAll(const fs::path& contentDir) {
    Summary summary;
    // Parsing the JSON is most of the work: the folders are read side by side.
    std::map<std::string, std::future<Folder>> reading;
    for (const char* folder : {"sprites", "skeletons", "animators", "templates", "layouts"}) {
        reading[folder] = std::async(engine::kBackgroundLaunch, ReadFolder, contentDir / folder);
    }
    SpriteLoader sprites;
    for (File& f : Take(reading["sprites"], summary.errors))
        sprites.Add(std::move(f.records), f.label);
    summary.sprites = sprites.RegisterAll();
    summary.errors += sprites.failures();
    // Each kind of record by its folder, in the order the kinds name each other.
    summary.skeletons = RegisterEach<SkeletonData>(Take(reading["skeletons"], summary.errors),
                                                   summary.errors, SkeletonLoader::Parse);
    summary.animators =
        RegisterEach<AnimatorController>(Take(reading["animators"], summary.errors), summary.errors,
                                         AnimatorControllerLoader::Parse);
    for (const char* folder : {"templates", "layouts"}) {
        summary.templates += RegisterEach<engine::ObjectTemplate>(
            Take(reading[folder], summary.errors), summary.errors, TemplateLoader::Parse);
    }
    return summary;
}

// The game's start: each file is only split into its records; a record is read when its
// asset is first asked for.
Summary LoadOnDemand(const fs::path& contentDir) {
    Summary summary;
    auto sprites = std::make_shared<SpriteLoader>();
    for (ScannedFile& f : ScanFolder(contentDir / "sprites", summary.errors))
        sprites->Add(std::move(f.records), f.label);
    summary.sprites = SpriteLoader::RegisterOnDemand(sprites);
    summary.skeletons = RegisterEachOnDemand<SkeletonData>(
        ScanFolder(contentDir / "skeletons", summary.errors), SkeletonLoader::Parse);
    summary.animators = RegisterEachOnDemand<AnimatorController>(
        ScanFolder(contentDir / "animators", summary.errors), AnimatorControllerLoader::Parse);
    // Templates are registered at once: data assets hold them by reference.
    for (const char* folder : {"templates", "layouts"}) {
        for (ScannedFile& file : ScanFolder(contentDir / folder, summary.errors)) {
            for (auto& [name, record] : file.records) {
                engine::AssetRegistry::Register<engine::ObjectTemplate>(
                    name, TemplateLoader::ParseOnDemand(name, std::move(record), file.label));
                ++summary.templates;
            }
        }
    }
    return summary;
}

}  // namespace

fs::path TemplateContent::DefaultDir() {
    if (const char* env = std::getenv("GS_CONTENT_DIR"); env && *env) return env;
    return engine::ContentFolder::Get();
}

TemplateContent::Summary TemplateContent::Load(const fs::path& contentDir, bool spritesOnDemand) {
    Summary summary = spritesOnDemand ? LoadOnDemand(contentDir) : LoadAll(contentDir);
    engine::Log::Info("Content: " + std::to_string(summary.sprites) + " sprites, " +
                      std::to_string(summary.skeletons) + " skeletons, " +
                      std::to_string(summary.animators) + " animators, " +
                      std::to_string(summary.templates) + " templates" +
                      (summary.errors ? ", " + std::to_string(summary.errors) + " errors" : ""));
    return summary;
}

}  // namespace render
