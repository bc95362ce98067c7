/*
 * Holds two tables per C++ type, one of finished assets and one of makers not yet run, with names
 * as inner keys. A lookup that misses the first table comes to Make, which moves the name from the
 * second to the first. Assets are stored untyped, so the type key is what makes the cast back
 * valid.
 */
#include "platform/engine/AssetRegistry.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::type_index,
                   std::map<std::string, std::shared_ptr<const void>, std::less<>>>&
tables() {
    static std::unordered_map<std::type_index,
                              std::map<std::string, std::shared_ptr<const void>, std::less<>>>
        all;
    return all;
}
}  // namespace

std::unordered_map<std::type_index, AssetRegistry::Makers>& AssetRegistry::allMakers() {
    static std::unordered_map<std::type_index, Makers> all;
    return all;
}

AssetRegistry::Table& AssetRegistry::table(std::type_index kind) {
    return tables()[kind];
}

AssetRegistry::Makers& AssetRegistry::makers(std::type_index kind) {
    return allMakers()[kind];
}

std::shared_ptr<const void> AssetRegistry::Make(std::type_index kind, std::string_view name) {
    auto& m = makers(kind);
    auto it = m.find(name);
    if (it == m.end()) return nullptr;
    const auto make = std::move(it->second);
    const std::string key(name);
    m.erase(it);  // before making: a maker may ask for other assets of the kind
    // A maker that asks for its own name gets null here instead of recursing, since its entry is
    // gone.
    auto asset = make();
    if (asset) table(kind)[key] = asset;
    return asset;
}

void AssetRegistry::Clear() {
    tables().clear();
    allMakers().clear();
}

}  // namespace engine
