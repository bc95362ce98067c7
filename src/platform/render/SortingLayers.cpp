/*
 * Maps sorting layer names to their place in one fixed list, where a higher index draws further in
 * front.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "platform/engine/Log.h"

namespace render {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names = {
        "Default",
        "First Layer Vehicles",
        "Second Layer Vehicles",
        "Other Level Background Items",
        "Characters",
        "Effects",
    };
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    static std::set<std::string, std::less<>> reported;
    // The insert succeeds only the first time a name is seen, so a drawable asking repeatedly does
    // not flood the log.
    if (reported.insert(std::string(name)).second) {
        engine::Log::Error("Unknown sorting layer \"" + std::string(name) +
                           "\"; drawing it on Default");
    }
    return 0;
}

// Unlike IndexOf it logs nothing, so a name can be tested first.
bool SortingLayers::Exists(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace render
