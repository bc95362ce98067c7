#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/ObjectTemplate.h"
#include "platform/render/ContentRecord.h"

namespace render {

// Builds object templates ("prefabs") and screen layouts from content. A node has an
// optional name, placement, active flag, components and children; a child may instead
// be built from another template and then placed, renamed and extended:
//
//   "Taxi": {"components": [{"type": "BoxCollider2D", "size": [3.2, 1.4]},
//                           {"type": "SpriteRenderer", "sprite": "taxi", "sortingLayer":
//                           "Default"}],
//            "children": [{"name": "FartPoint", "position": [-1.2, 0.1]},
//                         {"template": "Wheel", "name": "WheelBack", "position": [-1, -0.6]}]}
//
// The root takes the template's name and the place Instantiate gives it (which replaces
// the root's own "position" and "rotation"); its "scale" stays.
class TemplateLoader {
public:
    // Runs `step` once the template being built is complete (children included): for
    // components whose members name objects further down the template.
    static void Defer(std::function<void()> step);

    static std::shared_ptr<engine::ObjectTemplate> Parse(const std::string& name,
                                                         const nlohmann::json& record,
                                                         const std::string& file);
    // The same template, its record read only when it is first built (a broken record then
    // fails that build, with the same error).
    static std::shared_ptr<engine::ObjectTemplate> ParseOnDemand(const std::string& name,
                                                                 ContentRecord record,
                                                                 const std::string& file);
};

}  // namespace render
