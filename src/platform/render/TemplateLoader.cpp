/*
 * Turns a JSON template record into a tree of Nodes and replays that tree on a GameObject each
 * time the template is built. ParseNode reads the whole tree ahead, so a malformed record throws
 * before the object is touched; BuildInto and BuildChild then call each other down the tree. A
 * child that names another template looks it up in the registry at build time, so that template
 * may be parsed later than this one. Steps given to Defer during a build wait in one shared list
 * until the outermost BuildRoot has finished its tree.
 */
#include "platform/render/TemplateLoader.h"

#include <vector>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/JsonReader.h"

namespace render {

using nlohmann::json;

namespace {

constexpr int kMaxNesting = 16;

// building counts the BuildRoot calls in progress, one inside another; steps wait until it is back
// at zero.
struct Deferred {
    int building = 0;
    std::vector<std::function<void()>> steps;
};

Deferred& deferred() {
    static Deferred d;
    return d;
}

// placed and scaled tell a given value from a default, so that a child built from another template
// keeps that template's own placement or scale unless its record gives one.
struct Node {
    std::string name;
    std::string fromTemplate;
    bool active = true;
    bool placed = false;
    bool scaled = false;
    engine::Vec3 position;
    float rotation = 0;
    engine::Vec3 scale{1, 1, 1};
    std::vector<ComponentFactory::Adder> components;
    std::vector<Node> children;
};

Node ParseNode(const json& record, const std::string& where) {
    JsonReader r(record, where);
    Node node;
    node.name = r.String("name");
    node.fromTemplate = r.String("template");
    node.active = r.Bool("active", true);
    // Either key places the node: with only a rotation, the position is set to its default rather
    // than left as it was.
    node.placed = r.Has("position") || r.Has("rotation");
    node.position = r.Vec3("position", {});
    node.rotation = r.Float("rotation", 0);
    node.scaled = r.Has("scale");
    // One number scales x and y alike, so 0.9 gives {0.9, 0.9, 1}; z is 1 in either form.
    if (const json* s = r.Member("scale"); s && s->is_number()) {
        node.scale = {s->get<float>(), s->get<float>(), 1};
    } else if (s) {
        const engine::Vec2 xy = JsonReader::ToVec2(*s, where + " \"scale\"");
        node.scale = {xy.x, xy.y, 1};
    }
    if (const json* list = r.Member("components")) {
        if (!list->is_array()) r.Fail("\"components\" must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            node.components.push_back(
                ComponentFactory::Parse((*list)[i], where + " component " + std::to_string(i)));
        }
    }
    if (const json* list = r.Member("children")) {
        if (!list->is_array()) r.Fail("\"children\" must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& child = (*list)[i];
            const std::string label =
                child.is_object() && child.contains("name") && child["name"].is_string()
                    ? child["name"].get<std::string>()
                    : std::to_string(i);
            node.children.push_back(ParseNode(child, where + "/" + label));
        }
    }
    r.Finish();
    return node;
}

void BuildInto(engine::GameObject& object, const Node& node, int depth);

void BuildChild(engine::GameObject& parent, const Node& node, int depth) {
    engine::GameObject& child =
        engine::GameObject::Create(node.name.empty() ? node.fromTemplate : node.name, &parent);
    if (!node.fromTemplate.empty()) {
        auto source = engine::AssetRegistry::Find<engine::ObjectTemplate>(node.fromTemplate);
        if (!source) {
            engine::Log::Error("Template \"" + node.fromTemplate + "\" is not defined; \"" +
                               child.name() + "\" stays empty");
        } else if (depth >= kMaxNesting) {
            engine::Log::Error("Template \"" + node.fromTemplate +
                               "\" nests too deeply; is it inside itself?");
        } else {
            source->Build(child);
        }
    }
    // Runs after the source template, so this node's placement and scale win and its components
    // and children are added to those already there.
    BuildInto(child, node, depth + 1);
}

void BuildInto(engine::GameObject& object, const Node& node, int depth) {
    if (node.placed) {
        object.transform.localPosition = node.position;
        object.transform.localRotation = node.rotation;
    }
    if (node.scaled) object.transform.localScale = node.scale;
    for (const auto& add : node.components) add(object);
    for (const Node& child : node.children) BuildChild(object, child, depth);
    // Only switches off: "active": true does not wake a child whose source template made it
    // inactive.
    if (!node.active) object.SetActive(false);
}

}  // namespace

void TemplateLoader::Defer(std::function<void()> step) {
    if (deferred().building > 0) {
        deferred().steps.push_back(std::move(step));
    } else {
        step();
    }
}

namespace {
// A template built inside another raises the count to 2; its own call returns at 1, and the outer
// one runs the steps of both once the whole tree stands.
void BuildRoot(engine::GameObject& object, const Node& root) {
    Deferred& d = deferred();
    ++d.building;
    try {
        BuildInto(object, root, 0);
    } catch (...) {
        // Steps of an abandoned build are dropped, so they do not run at the end of a later one.
        if (--d.building == 0) d.steps.clear();
        throw;
    }
    if (--d.building > 0) return;
    // Steps may build more templates; those add to the same list.
    for (std::size_t i = 0; i < d.steps.size(); ++i) {
        auto step = std::move(d.steps[i]);
        step();
    }
    d.steps.clear();
}
}  // namespace

std::shared_ptr<engine::ObjectTemplate> TemplateLoader::Parse(const std::string& name,
                                                              const json& record,
                                                              const std::string& file) {
    auto root =
        std::make_shared<const Node>(ParseNode(record, file + ": template \"" + name + "\""));
    return std::make_shared<engine::ObjectTemplate>(
        name, [root](engine::GameObject& object) { BuildRoot(object, *root); });
}

std::shared_ptr<engine::ObjectTemplate> TemplateLoader::ParseOnDemand(const std::string& name,
                                                                      ContentRecord record,
                                                                      const std::string& file) {
    struct Pending {
        ContentRecord record;
        std::string where;
        std::shared_ptr<const Node> root;
    };
    auto pending = std::make_shared<Pending>(
        Pending{std::move(record), file + ": template \"" + name + "\"", nullptr});
    return std::make_shared<engine::ObjectTemplate>(name, [pending](engine::GameObject& object) {
        // Parsed once and shared by later builds. If ParseNode throws, root stays null and the
        // record is not released, so the next build tries again.
        if (!pending->root) {
            pending->root = std::make_shared<const Node>(
                ParseNode(pending->record.Value(pending->where), pending->where));
            pending->record.Release();
        }
        BuildRoot(object, *pending->root);
    });
}

}  // namespace render
