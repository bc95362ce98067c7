/*
 * Turns JSON picture records into Sprite objects and puts them in the asset registry. The Add
 * overloads only queue records by name; Resolve does the building, and calls itself through the
 * lookup given to ParseShape when a picture reuses another, so a picture may be queued before the
 * one it reuses. RegisterAll drives Resolve until the queue is empty, while RegisterOnDemand
 * leaves that to makers that call it per name. Both catch what Resolve throws and then tidy the
 * shared pending_ and building_, which a throw leaves as they stood.
 */
#include "platform/render/SpriteLoader.h"

#include <algorithm>
#include <limits>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/render/ContentError.h"
#include "platform/render/JsonReader.h"
#include "platform/render/ShapeTessellator.h"

namespace render {

using nlohmann::json;

namespace {

// Has no "sprite" entry: ParseShape handles that type before it looks here, as it becomes a group.
const std::map<std::string, ShapeKind, std::less<>>& Kinds() {
    static const std::map<std::string, ShapeKind, std::less<>> kinds = {
        {"group", ShapeKind::Group},
        {"rect", ShapeKind::Rect},
        {"roundedRect", ShapeKind::RoundedRect},
        {"circle", ShapeKind::Circle},
        {"ellipse", ShapeKind::Ellipse},
        {"polygon", ShapeKind::Polygon},
        {"line", ShapeKind::Line},
    };
    return kinds;
}

// Relies on Fail not returning, since pts may be null and is dereferenced right after the check.
std::vector<engine::Vec2> Points(JsonReader& r, std::size_t minimum) {
    const json* pts = r.Member("points");
    if (!pts || !pts->is_array() || pts->size() < minimum) {
        r.Fail("needs \"points\" with at least " + std::to_string(minimum) + " entries");
    }
    std::vector<engine::Vec2> out;
    for (const json& p : *pts) out.push_back(JsonReader::ToVec2(p, r.where() + " point"));
    return out;
}

void ReadPlacement(JsonReader& r, Shape& s) {
    s.position = r.Vec("position", {});
    s.rotation = r.Float("rotation", 0);
    s.scale = r.Vec("scale", {1, 1});
}

// The box the drawn triangles cover, for pictures that do not give their size.
void MeasureBox(Sprite& sprite) {
    Mesh mesh;
    ShapeTessellator::Tessellate(sprite.shape, {}, 64, mesh);
    if (mesh.vertices.empty()) return;
    engine::Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 hi{-lo.x, -lo.y};
    for (const auto& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // The pivot is chosen so that BoxMin gives lo back: x from -1 to 3 gives size 4 and pivot
    // 0.25, so the box runs from -0.25 * 4 = -1 to 0.75 * 4 = 3. A flat side has no such ratio and
    // gets 0.5 instead of a division by zero.
    sprite.size = hi - lo;
    sprite.pivot = {sprite.size.x > 0 ? -lo.x / sprite.size.x : 0.5f,
                    sprite.size.y > 0 ? -lo.y / sprite.size.y : 0.5f};
}

}  // namespace

Shape SpriteLoader::ParseShape(const json& record, const std::string& where,
                               const std::function<const Sprite&(const std::string&)>& sprites) {
    JsonReader r(record, where);
    const std::string type = r.String("type");
    Shape s;
    if (type == "sprite") {
        s.kind = ShapeKind::Group;
        ReadPlacement(r, s);
        const std::string name = r.String("sprite");
        if (name.empty()) r.Fail("a \"sprite\" shape needs the name of a sprite");
        // The other picture's root group is copied in under a new group that carries the
        // placement. Only its shape is taken; its size and pivot play no part here.
        s.children.push_back(sprites(name).shape);
        r.Finish();
        return s;
    }
    const auto kind = Kinds().find(type);
    if (kind == Kinds().end()) r.Fail("unknown shape type \"" + type + "\"");
    s.kind = kind->second;
    s.color = r.Colour("color", s.color);
    if (r.Has("gradient")) s.gradientBottom = r.Colour("gradient", s.color);
    if (const json* outline = r.Member("outline")) {
        JsonReader o(*outline, where + " outline");
        s.outlineWidth = o.Float("width", 0);
        s.outlineColor = o.Colour("color", s.outlineColor);
        o.Finish();
    }
    switch (s.kind) {
        case ShapeKind::Group: {
            ReadPlacement(r, s);
            const json* shapes = r.Member("shapes");
            if (!shapes || !shapes->is_array()) r.Fail("a group needs a \"shapes\" list");
            for (std::size_t i = 0; i < shapes->size(); ++i) {
                s.children.push_back(
                    ParseShape((*shapes)[i], where + " shape " + std::to_string(i), sprites));
            }
            break;
        }
        case ShapeKind::Rect:
        case ShapeKind::RoundedRect:
            s.center = r.Vec("center", {});
            s.size = r.Vec("size", {1, 1});
            s.radius = r.Float("radius", 0);
            break;
        case ShapeKind::Circle:
            s.center = r.Vec("center", {});
            s.radius = r.Float("radius", 0.5f);
            break;
        case ShapeKind::Ellipse:
            s.center = r.Vec("center", {});
            s.radii = r.Vec("radii", {0.5f, 0.25f});
            break;
        case ShapeKind::Polygon:
            s.points = Points(r, 3);
            break;
        case ShapeKind::Line:
            s.points = Points(r, 2);
            s.width = r.Float("width", 0.05f);
            s.closed = r.Bool("closed", false);
            break;
    }
    r.Finish();
    return s;
}

void SpriteLoader::Add(const json& sprites, const std::string& file) {
    // The temporary copy selects the overload below, which moves the records out of it; the
    // caller's object stays whole.
    Add(json(sprites), file);
}

void SpriteLoader::Add(json&& sprites, const std::string& file) {
    if (!sprites.is_object()) {
        engine::Log::Error(file + ": sprites must be an object of name: sprite");
        return;
    }
    // A name queued twice keeps the later record and file.
    for (auto& [name, record] : sprites.get_ref<json::object_t&>())
        pending_[name] = {ContentRecord(std::move(record)), file};
}

void SpriteLoader::Add(ContentRecord::Named&& sprites, const std::string& file) {
    for (auto& [name, record] : sprites) pending_[name] = {std::move(record), file};
}

const Sprite& SpriteLoader::Resolve(const std::string& name) {
    // A queued record comes before a registered sprite of the same name, so a new definition is
    // built rather than hidden by the old one.
    if (auto done = engine::AssetRegistry::Find<Sprite>(name); done && !pending_.contains(name))
        return *done;
    auto it = pending_.find(name);
    if (it == pending_.end()) throw ContentError("sprite \"" + name + "\" is not defined");
    // building_ holds the names on the current chain of calls. If a contains b and b contains a,
    // the calls insert a, then b, and the second a is refused; without this the recursion would
    // not end.
    if (!building_.insert(name).second)
        throw ContentError("sprite \"" + name + "\" contains itself");
    // The entry stays in place (and its reference valid) until it is erased below.
    const Pending& p = it->second;
    const std::string where = p.file + ": sprite \"" + name + "\"";
    JsonReader r(p.record.Value(where), where);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->shape.kind = ShapeKind::Group;
    const json* shapes = r.Member("shapes");
    if (!shapes || !shapes->is_array()) r.Fail("needs a \"shapes\" list");
    auto lookup = [this](const std::string& other) -> const Sprite& { return Resolve(other); };
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        sprite->shape.children.push_back(
            ParseShape((*shapes)[i], where + " shape " + std::to_string(i), lookup));
    }
    // A given size is taken with the centre as default pivot. Without one the box is measured, and
    // a pivot given alone replaces the measured pivot but keeps the measured size.
    if (r.Has("size")) {
        sprite->size = r.Vec("size", {1, 1});
        sprite->pivot = r.Vec("pivot", {0.5f, 0.5f});
    } else {
        MeasureBox(*sprite);
        if (r.Has("pivot")) sprite->pivot = r.Vec("pivot", sprite->pivot);
    }
    r.Finish();
    building_.erase(name);
    // Ends the life of p, so nothing below may use it.
    pending_.erase(name);
    engine::AssetRegistry::Register<Sprite>(name, sprite);
    ++registered_;
    return *sprite;
}

int SpriteLoader::RegisterOnDemand(const std::shared_ptr<SpriteLoader>& loader) {
    for (const auto& [name, _] : loader->pending_) {
        // Each maker shares ownership of the loader, which keeps the queue alive after the caller
        // lets go.
        engine::AssetRegistry::RegisterMaker<Sprite>(
            name, [loader, name = name]() -> std::shared_ptr<const Sprite> {
                try {
                    loader->Resolve(name);
                } catch (const std::exception& e) {
                    engine::Log::Error(e.what());
                    ++loader->failures_;
                    // The throw skipped the erasures in Resolve. Left in building_, the names of
                    // the broken chain would later be reported as containing themselves; left in
                    // pending_, the broken record would be parsed again.
                    loader->pending_.erase(name);
                    loader->building_.clear();
                    return nullptr;
                }
                return engine::AssetRegistry::Find<Sprite>(name);
            });
    }
    return static_cast<int>(loader->pending_.size());
}

int SpriteLoader::RegisterAll() {
    // Counted by difference, since one Resolve call may also register the pictures it reuses.
    const int before = registered_;
    while (!pending_.empty()) {
        // A copy, because Resolve erases the entry that owns the key.
        const std::string name = pending_.begin()->first;
        try {
            Resolve(name);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            ++failures_;
            // Removing the name is what lets the loop end. A picture that reuses a broken one
            // fails as well, so one bad record can log and count several errors.
            pending_.erase(name);
            building_.clear();
        }
    }
    return registered_ - before;
}

}  // namespace render
