#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"

// Stand-ins for the object templates, pictures and animation controllers that the content
// records name, until the real ones exist. A real loader registers its assets first; this
// step only fills in names that are still unregistered, so the record loader never changes.
class PlaceholderAssets {
public:
    // What a stand-in template promises about the real one: the size of its box collider
    // (road movers and sidewalk elements) and the names of its children ("FartPoint").
    struct Template {
        std::string name;
        std::optional<engine::Vec2> colliderSize;
        std::vector<std::string> children;
    };

    struct List {
        std::vector<Template> objectTemplates;
        std::vector<std::string> sprites;
        std::vector<std::string> animatorControllers;
    };

    // Reads content/placeholders.json; throws ContentError.
    static List Load(const std::filesystem::path& file);
    // Registers every listed name that is not registered yet; returns how many it added. A
    // name still to be made on demand keeps its maker and gets the stand-in only if making
    // it fails.
    static int RegisterMissing(const List& list);
};
