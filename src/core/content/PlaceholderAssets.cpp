#include "core/content/PlaceholderAssets.h"

#include <memory>

#include "core/content/ContentNode.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Sprite.h"

namespace {

// An empty name fails at its own element, such as "sprites[2]". Repeated names are kept as they
// come.
std::vector<std::string> ReadNames(const ContentNode& list) {
    std::vector<std::string> names;
    for (const auto& item : list.Items()) {
        names.push_back(item.String());
        if (names.back().empty()) item.Fail("a name that is not empty");
    }
    return names;
}

PlaceholderAssets::Template ReadTemplate(const ContentNode& n) {
    n.ExpectMembers({"name"}, {"colliderSize", "children"});
    PlaceholderAssets::Template t;
    t.name = n.Member("name").String();
    if (t.name.empty()) n.Member("name").Fail("a name that is not empty");
    // An absent colliderSize leaves the optional empty, but an explicit null fails, since Size
    // accepts only a list of two numbers.
    if (n.Has("colliderSize")) t.colliderSize = n.Member("colliderSize").Size();
    if (n.Has("children")) t.children = ReadNames(n.Member("children"));
    return t;
}

// An asset still to be made on demand is not made here: start-up would pay for it.
template <class T>
bool RegisterIfMissing(const std::string& name,
                       std::shared_ptr<const T> (*make)(const std::string&)) {
    return engine::AssetRegistry::RegisterFallback<T>(name, make(name));
}

// An empty builder: the stand-in makes a bare object until the real template exists.
std::shared_ptr<const engine::ObjectTemplate> MakeTemplate(const std::string& name) {
    return std::make_shared<const engine::ObjectTemplate>(name, nullptr);
}
std::shared_ptr<const render::Sprite> MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<render::Sprite>();
    sprite->name = name;
    return sprite;
}
std::shared_ptr<const render::AnimatorController> MakeAnimator(const std::string& name) {
    auto controller = std::make_shared<render::AnimatorController>();
    controller->name = name;
    return controller;
}

}  // namespace

PlaceholderAssets::List PlaceholderAssets::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    const auto json = ContentNode::ParseFile(name);
    // The node points into json, which therefore stays a named local; the List holds copies and
    // outlives both.
    const ContentNode top(name, json, "");
    top.ExpectMembers({"objectTemplates", "sprites", "animatorControllers"});
    List list;
    for (const auto& item : top.Member("objectTemplates").Items())
        list.objectTemplates.push_back(ReadTemplate(item));
    list.sprites = ReadNames(top.Member("sprites"));
    list.animatorControllers = ReadNames(top.Member("animatorControllers"));
    return list;
}

int PlaceholderAssets::RegisterMissing(const List& list) {
    int added = 0;
    // The asset type is deduced from the maker's return type, and the bool result adds 0 or 1.
    // Only the name is used; collider size and children stay in the List.
    for (const auto& t : list.objectTemplates) added += RegisterIfMissing(t.name, MakeTemplate);
    for (const auto& name : list.sprites) added += RegisterIfMissing(name, MakeSprite);
    for (const auto& name : list.animatorControllers)
        added += RegisterIfMissing(name, MakeAnimator);
    return added;
}
