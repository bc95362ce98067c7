#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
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
        makers(typeid(T)).erase(name);
        table(typeid(T))[name] = std::static_pointer_cast<const void>(std::move(asset));
    }

    // An asset made when it is first asked for (start-up does not pay for content a run
    // never shows). A maker that gives null leaves the name missing.
    template <class T>
    static void RegisterMaker(const std::string& name,
                              std::function<std::shared_ptr<const T>()> make) {
        table(typeid(T)).erase(name);
        makers(typeid(T))[name] = [make = std::move(make)] {
            return std::static_pointer_cast<const void>(make());
        };
    }

    // Null when missing.
    template <class T>
    static std::shared_ptr<const T> Find(std::string_view name) {
        auto& t = table(typeid(T));
        auto it = t.find(name);
        if (it != t.end()) return std::static_pointer_cast<const T>(it->second);
        auto made = Make(typeid(T), name);
        return made ? std::static_pointer_cast<const T>(made) : nullptr;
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

    // A stand-in for a name that may have no asset: registered when the name is unknown,
    // and given instead of null when the name's maker fails. A name already registered is
    // kept, and one still to be made stays unmade (asking would make it). Returns whether
    // the stand-in was registered at once.
    template <class T>
    static bool RegisterFallback(const std::string& name, std::shared_ptr<const T> fallback) {
        if (table(typeid(T)).contains(name)) return false;
        auto& pending = makers(typeid(T));
        auto maker = pending.find(name);
        if (maker == pending.end()) {
            Register<T>(name, std::move(fallback));
            return true;
        }
        maker->second = [make = std::move(maker->second), fallback = std::move(fallback)] {
            auto made = make();
            return made ? made : std::static_pointer_cast<const void>(fallback);
        };
        return false;
    }

    // Whether the name has an asset or a maker, without making it.
    template <class T>
    static bool Knows(std::string_view name) {
        return table(typeid(T)).contains(name) || makers(typeid(T)).contains(name);
    }

    template <class T>
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, _] : table(typeid(T))) names.push_back(name);
        for (const auto& [name, _] : makers(typeid(T))) names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    static void Clear();

private:
    using Table = std::map<std::string, std::shared_ptr<const void>, std::less<>>;
    using Makers = std::map<std::string, std::function<std::shared_ptr<const void>()>, std::less<>>;
    static Table& table(std::type_index kind);
    static Makers& makers(std::type_index kind);
    static std::unordered_map<std::type_index, Makers>& allMakers();
    // Runs and forgets the maker of that name, registering what it makes.
    static std::shared_ptr<const void> Make(std::type_index kind, std::string_view name);
};

}  // namespace engine
