#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/render/ContentRecord.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace render {

// Builds shape sprites from content and registers them. A shape of type "sprite" reuses
// another picture, which may come later in the same or another file.
//
//   "car": {"size": [3, 1.4], "shapes": [
//       {"type": "roundedRect", "center": [0, 0.2], "size": [3, 0.8], "radius": 0.2,
//        "color": "#f2c200", "gradient": "#c99a00", "outline": {"width": 0.04, "color":
//        "#000000"}},
//       {"type": "sprite", "sprite": "wheel", "position": [-1, -0.4], "scale": 0.9}]}
//
// Types: rect, roundedRect, circle, ellipse, polygon, line, group, sprite.
class SpriteLoader {
public:
    // Queues the sprites of one file (an object of name: sprite); `file` names it in errors.
    void Add(const nlohmann::json& sprites, const std::string& file);
    void Add(nlohmann::json&& sprites, const std::string& file);
    // The same, each sprite's record still to be read.
    void Add(ContentRecord::Named&& sprites, const std::string& file);
    // Builds and registers every queued sprite; a broken one is logged and left out.
    // Returns how many were registered.
    int RegisterAll();
    // Registers every queued sprite to be built when it is first asked for; a broken one is
    // logged then and stays missing. Returns how many were queued.
    static int RegisterOnDemand(const std::shared_ptr<SpriteLoader>& loader);
    int failures() const { return failures_; }

    static Shape ParseShape(const nlohmann::json& shape, const std::string& where,
                            const std::function<const Sprite&(const std::string&)>& sprites);

private:
    const Sprite& Resolve(const std::string& name);

    struct Pending {
        ContentRecord record;
        std::string file;
    };
    std::map<std::string, Pending> pending_;
    std::set<std::string> building_;
    int registered_ = 0;
    int failures_ = 0;
};

}  // namespace render
