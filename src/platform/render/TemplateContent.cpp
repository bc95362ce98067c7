#include "platform/render/TemplateContent.h"
#include "platform/engine/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/BackgroundLaunch.h"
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

Folder ReadFolder(const fs::path& dir) {
    Folder folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return folder;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string label = dir.filename().string() + "/" + path.filename().string();
        // Parsing text in memory is several times faster than parsing from the stream.
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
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

// Each record is parsed when its asset is first asked for; a broken one is logged then.
template <class T>
int RegisterEachOnDemand(std::vector<File>&& files, const Parser<T>& parse) {
    int count = 0;
    for (File& file : files) {
        auto label = std::make_shared<const std::string>(file.label);
        for (auto& [name, record] : file.records.get_ref<json::object_t&>()) {
            auto kept = std::make_shared<const json>(std::move(record));
            engine::AssetRegistry::RegisterMaker<T>(
                name, [name = name, kept, label, parse]() -> std::shared_ptr<const T> {
                    try {
                        return parse(name, *kept, *label);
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

}  // namespace

fs::path TemplateContent::DefaultDir() {
    if (const char* env = std::getenv("GS_CONTENT_DIR"); env && *env) return env;
    return engine::ContentFolder::Get();
}

TemplateContent::Summary TemplateContent::Load(const fs::path& contentDir, bool spritesOnDemand) {
    Summary summary;
    // Parsing the JSON is most of the work: the folders are read side by side.
    std::map<std::string, std::future<Folder>> reading;
    for (const char* folder : {"sprites", "skeletons", "animators", "templates", "layouts"}) {
        reading[folder] = std::async(engine::kBackgroundLaunch, ReadFolder, contentDir / folder);
    }
    auto sprites = std::make_shared<SpriteLoader>();
    for (File& f : Take(reading["sprites"], summary.errors))
        sprites->Add(std::move(f.records), f.label);
    if (spritesOnDemand) {
        summary.sprites = SpriteLoader::RegisterOnDemand(sprites);
    } else {
        summary.sprites = sprites->RegisterAll();
        summary.errors += sprites->failures();
    }

    // Each kind of record by its folder, in the order the kinds name each other.
    const auto load = [&]<class T>(const char* folder, const Parser<T>& parse) {
        auto files = Take(reading[folder], summary.errors);
        return spritesOnDemand ? RegisterEachOnDemand<T>(std::move(files), parse)
                               : RegisterEach<T>(files, summary.errors, parse);
    };
    summary.skeletons = load.operator()<SkeletonData>("skeletons", SkeletonLoader::Parse);
    summary.animators =
        load.operator()<AnimatorController>("animators", AnimatorControllerLoader::Parse);
    // Templates read on demand are registered at once: data assets hold them by reference.
    for (const char* folder : {"templates", "layouts"}) {
        auto files = Take(reading[folder], summary.errors);
        if (!spritesOnDemand) {
            summary.templates +=
                RegisterEach<engine::ObjectTemplate>(files, summary.errors, TemplateLoader::Parse);
            continue;
        }
        for (File& file : files) {
            for (auto& [name, record] : file.records.get_ref<json::object_t&>()) {
                engine::AssetRegistry::Register<engine::ObjectTemplate>(
                    name, TemplateLoader::ParseOnDemand(name, std::move(record), file.label));
                ++summary.templates;
            }
        }
    }
    engine::Log::Info("Content: " + std::to_string(summary.sprites) + " sprites, " +
                      std::to_string(summary.skeletons) + " skeletons, " +
                      std::to_string(summary.animators) + " animators, " +
                      std::to_string(summary.templates) + " templates" +
                      (summary.errors ? ", " + std::to_string(summary.errors) + " errors" : ""));
    return summary;
}

}  // namespace render
