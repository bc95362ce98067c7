#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Raised when a name resolves to nothing in the registry.
class AssetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one registry of named assets: object templates, shape sprites, skeletons,
// animation controllers, particle settings... Each kind is a C++ type; names are unique
// within a kind. Content refers to assets by name and resolves them here, so a later
// module can register real assets without touching the content loader.
class AssetRegistry {
public:
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<const T> asset) {
        table(typeid(T))[name] = std::static_pointer_cast<const void>(std::move(asset));
    }

    // Null when missing.
    template <class T>
    static std::shared_ptr<const T> Find(std::string_view name) {
        auto& t = table(typeid(T));
        auto it = t.find(std::string(name));
        if (it == t.end()) return nullptr;
        return std::static_pointer_cast<const T>(it->second);
    }

    // Throws AssetNotFound naming the kind and the name.
    template <class T>
    static std::shared_ptr<const T> Get(std::string_view name, std::string_view kind) {
        auto asset = Find<T>(name);
        if (!asset)
            throw AssetNotFound(std::string(kind) + " \"" + std::string(name) +
                                "\" is not registered");
        return asset;
    }

    template <class T>
    static bool Has(std::string_view name) {
        return Find<T>(name) != nullptr;
    }

    template <class T>
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, _] : table(typeid(T))) names.push_back(name);
        return names;
    }

    static void Clear();

private:
    using Table = std::map<std::string, std::shared_ptr<const void>, std::less<>>;
    static Table& table(std::type_index kind);
};

}  // namespace engine
