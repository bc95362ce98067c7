/*
 * Makes three utility components available to templates by type name. Each parser reads its JSON
 * once and returns an adder holding copies of the values, so adding the component needs the reader
 * no more. The adder creates the component at once but leaves links to other objects to Later,
 * because a child named by a path may not exist until the whole template is built.
 */
#include "services/ServiceComponents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/TemplateLoader.h"
#include "services/ParticlesContainer.h"
#include "services/StringToUpperCase.h"
#include "services/TweenUIMove.h"

namespace {

using engine::GameObject;
using render::ComponentFactory;
using render::JsonReader;

// The object a path names below `object` ("" is the object itself); logged when missing.
GameObject* Below(GameObject& object, const std::string& path) {
    if (path.empty()) return &object;
    GameObject* found = object.Find(path);
    if (!found) engine::Log::Error("'" + object.name() + "' has no child \"" + path + "\"");
    return found;
}

// Fills a reference once the whole template is built, when its targets exist.
template <class C, class Link>
void Later(C& component, Link link) {
    // The link runs after the adder has returned, so the component is held by a Ref and tested
    // first; if it has gone by then, the link is skipped.
    engine::Ref<C> self(&component);
    render::TemplateLoader::Defer([self, link] {
        if (self) link(*self);
    });
}

// Without a "ways" member the result is empty. List order matters more than the names: TweenUIMove
// shows with entry 0 and hides with entry 1.
std::vector<TweenUIMove::Way> Ways(JsonReader& r) {
    std::vector<TweenUIMove::Way> ways;
    const auto* list = r.Member("ways");
    if (!list) return ways;
    if (!list->is_array()) r.Fail("ways must be a list");
    for (const auto& w : *list) {
        TweenUIMove::Way way;
        if (!w.is_object()) r.Fail("each way is an object with a name and its points");
        way.name = w.value("name", std::string());
        for (const auto& p : w.value("way", nlohmann::json::array())) {
            // The array and size tests come first, so the indexing after them stays in range. A
            // point [0.5, 0, -1200] becomes time 0.5 and position (0, -1200).
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() ||
                !p[2].is_number())
                r.Fail("a point is [time, x, y]");
            way.way.push_back({p[0].get<float>(), {p[1].get<float>(), p[2].get<float>()}});
        }
        ways.push_back(std::move(way));
    }
    return ways;
}

ComponentFactory::Adder UpperCaseParser(JsonReader& r) {
    const std::string text = r.String("text");
    return [text](GameObject& object) -> engine::Component& {
        auto& c = object.AddComponent<Utils::StringToUpperCase>();
        Later(c, [text](Utils::StringToUpperCase& self) {
            if (GameObject* o = Below(self.gameObject(), text))
                self.text = o->GetComponent<ui::Label>();
        });
        return c;
    };
}

ComponentFactory::Adder ParticlesParser(JsonReader& r) {
    const auto paths = r.Texts("particleSystems", "paths");
    return [paths](GameObject& object) -> engine::Component& {
        auto& c = object.AddComponent<ParticlesContainer>();
        Later(c, [paths](ParticlesContainer& self) {
            std::vector<engine::Ref<render::ParticleSystem>> systems;
            // A path that finds no object is logged by Below and skipped; the other paths are
            // still collected.
            for (const auto& path : paths)
                if (GameObject* o = Below(self.gameObject(), path))
                    systems.emplace_back(o->GetComponent<render::ParticleSystem>());
            self.SetParticles(std::move(systems));
        });
        return c;
    };
}

ComponentFactory::Adder TweenParser(JsonReader& r) {
    const std::string obj = r.String("obj");
    const auto ways = Ways(r);
    return [obj, ways](GameObject& object) -> engine::Component& {
        auto& c = object.AddComponent<TweenUIMove>();
        // The paths name no objects, so they are set at once; only the moving element has to wait
        // for the finished template.
        c.Ways = ways;
        Later(c, [obj](TweenUIMove& self) { self.SetElement(Below(self.gameObject(), obj)); });
        return c;
    };
}

}  // namespace

void ServiceComponents::Register() {
    ComponentFactory::Register("StringToUpperCase", UpperCaseParser);
    ComponentFactory::Register("ParticlesContainer", ParticlesParser);
    ComponentFactory::Register("TweenUIMove", TweenParser);
}
