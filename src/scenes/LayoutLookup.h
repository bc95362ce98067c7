#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace scenes {

// Finds the objects and components of a built layout by path, the way the authoring tool
// would fill a component's fields. A path that the layout lacks is logged once, naming the
// layout, and the field stays empty (every field is optional to the components).
class LayoutLookup {
public:
    LayoutLookup(engine::GameObject& root, std::string layoutName)
        : root_(root), layout_(std::move(layoutName)) {}

    engine::GameObject* Object(std::string_view path) const {
        engine::GameObject* found = root_.Find(path);
        if (!found) {
            engine::Log::Error("Layout \"" + layout_ + "\" has no object \"" + std::string(path) +
                               "\"");
        }
        return found;
    }

    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* object = Object(path);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) {
            engine::Log::Error("Layout \"" + layout_ + "\": \"" + std::string(path) +
                               "\" lacks the component the scene needs");
        }
        return component;
    }

    // "Prefix0/Suffix", "Prefix1/Suffix", ... for `count` rows.
    template <class T>
    std::vector<engine::Ref<T>> Rows(std::string_view prefix, int count,
                                     std::string_view suffix) const {
        std::vector<engine::Ref<T>> rows;
        for (int i = 0; i < count; ++i) {
            // Built by appending: g++ 12 warns (-Wrestrict) on a literal added to a string.
            std::string path(prefix);
            path.append(std::to_string(i));
            if (!suffix.empty()) path.append("/").append(suffix);
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                rows.emplace_back(Object(path));
            } else {
                rows.emplace_back(Get<T>(path));
            }
        }
        return rows;
    }

    engine::GameObject& root() const { return root_; }

private:
    engine::GameObject& root_;
    std::string layout_;
};

}  // namespace scenes
