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

AssetRegistry::Table& AssetRegistry::table(std::type_index kind) {
    return tables()[kind];
}

void AssetRegistry::Clear() {
    tables().clear();
}

}  // namespace engine
