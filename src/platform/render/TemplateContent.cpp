#include "platform/render/TemplateContent.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/AssetRegistry.h"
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

// Every JSON file of a folder, in name order, as name: record objects.
std::vector<File> ReadFolder(const fs::path& dir, int& errors) {
    std::vector<File> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string label = dir.filename().string() + "/" + path.filename().string();
        std::ifstream in(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        if (engine::JsonNesting::Deeper(text)) {
            engine::Log::Error(label + ": nested deeper than " +
                               std::to_string(engine::JsonNesting::kMaxDepth) + " levels");
            ++errors;
            continue;
        }
        json records = json::parse(text, nullptr, false);
        if (records.is_discarded() || !records.is_object()) {
            engine::Log::Error(label + ": not a JSON object of name: record");
            ++errors;
            continue;
        }
        files.push_back({label, std::move(records)});
    }
    return files;
}

template <class T>
int RegisterEach(const std::vector<File>& files, int& errors,
                 const std::function<std::shared_ptr<T>(const std::string&, const json&,
                                                        const std::string&)>& parse) {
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

}  // namespace

fs::path TemplateContent::DefaultDir() {
    if (const char* env = std::getenv("GS_CONTENT_DIR"); env && *env) return env;
    return GS_CONTENT_DIR;
}

TemplateContent::Summary TemplateContent::Load(const fs::path& contentDir) {
    Summary summary;
    SpriteLoader sprites;
    for (const File& f : ReadFolder(contentDir / "sprites", summary.errors))
        sprites.Add(f.records, f.label);
    summary.sprites = sprites.RegisterAll();
    summary.errors += sprites.failures();

    summary.skeletons =
        RegisterEach<SkeletonData>(ReadFolder(contentDir / "skeletons", summary.errors),
                                   summary.errors, SkeletonLoader::Parse);
    summary.animators =
        RegisterEach<AnimatorController>(ReadFolder(contentDir / "animators", summary.errors),
                                         summary.errors, AnimatorControllerLoader::Parse);
    for (const char* folder : {"templates", "layouts"}) {
        summary.templates += RegisterEach<engine::ObjectTemplate>(
            ReadFolder(contentDir / folder, summary.errors), summary.errors, TemplateLoader::Parse);
    }
    engine::Log::Info("Content: " + std::to_string(summary.sprites) + " sprites, " +
                      std::to_string(summary.skeletons) + " skeletons, " +
                      std::to_string(summary.animators) + " animators, " +
                      std::to_string(summary.templates) + " templates" +
                      (summary.errors ? ", " + std::to_string(summary.errors) + " errors" : ""));
    return summary;
}

}  // namespace render
