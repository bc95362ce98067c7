/*
 * Teaches the component factory to build the rendering components from content. Each parser reads
 * and checks its members while the content loads, then returns a function that adds the ready-made
 * component to an object. Those functions hold copies of the values and shared pointers to assets,
 * not the reader, so they can run many times after the reader is gone. Sprites, skeletons and
 * sorting layers are looked up during parsing, so they must be defined before a template that
 * names them is parsed.
 */
#include "platform/render/RenderComponents.h"

#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/GameObject.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/ComponentSettings.h"
#include "platform/render/JsonReader.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace render {

using engine::Component;
using engine::GameObject;

void RenderComponents::Sorting::Read(JsonReader& r) {
    // The present values serve as defaults, and the layer is checked even when the member is
    // absent.
    layer = r.String("sortingLayer", layer);
    if (!SortingLayers::Exists(layer)) r.Fail("unknown sorting layer \"" + layer + "\"");
    order = r.Int("sortingOrder", order);
}

void RenderComponents::Sorting::ApplyTo(Drawable& drawable) const {
    drawable.sortingLayerName = layer;
    drawable.sortingOrder = order;
}

namespace {

FloatRange Range(JsonReader& r, std::string_view key, FloatRange fallback) {
    const nlohmann::json* v = r.Member(key);
    if (!v) return fallback;
    // A single 2 gives the range 2 to 2, a fixed value; [1, 3] gives 1 to 3.
    const engine::Vec2 pair = JsonReader::ToVec2(*v, r.where() + " \"" + std::string(key) + "\"");
    return {pair.x, pair.y};
}

ComponentFactory::Adder SpriteRendererParser(JsonReader& r) {
    RenderComponents::Sorting sorting;
    sorting.Read(r);
    auto sprite = r.SpriteRef("sprite");
    // The table's settings are assigned first and the lambda runs after them. Instances share the
    // one sprite, which the captured pointer keeps alive; without a "sprite" member it is null.
    return Adding<SpriteRenderer>(r,
                                  std::tuple{Setting{"color", &SpriteRenderer::color, Color{}},
                                             Setting{"flipX", &SpriteRenderer::flipX, false},
                                             Setting{"flipY", &SpriteRenderer::flipY, false}},
                                  [sorting, sprite](SpriteRenderer& c) {
                                      sorting.ApplyTo(c);
                                      c.sprite = sprite;
                                  });
}

ComponentFactory::Adder BoxColliderParser(JsonReader& r) {
    return Adding<BoxCollider2D>(
        r, std::tuple{Setting{"size", &BoxCollider2D::size, engine::Vec2{1, 1}},
                      Setting{"offset", &BoxCollider2D::offset, engine::Vec2{}}});
}

// Adding keeps the values it reads to itself, so the size is read by hand here to be checked. Zero
// or a negative size then fails at load, before an object gets a camera.
ComponentFactory::Adder CameraParser(JsonReader& r) {
    const float size = r.Float("orthographicSize", 5);
    const Color background = r.Colour("backgroundColor", Camera::kDefaultBackground);
    if (size <= 0) r.Fail("\"orthographicSize\" must be above 0");
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<Camera>();
        c.orthographicSize = size;
        c.backgroundColor = background;
        return c;
    };
}

ComponentFactory::Adder SkeletonParser(JsonReader& r) {
    RenderComponents::Sorting sorting;
    sorting.Read(r);
    const std::string name = r.String("skeleton");
    auto skeleton = engine::AssetRegistry::Find<SkeletonData>(name);
    if (!skeleton) r.Fail("skeleton \"" + name + "\" is not defined");
    const std::string animation = r.String("animation");
    // Checked now against the skeleton just found, so a misspelt name fails at load and not when
    // an instance starts to play it.
    if (!animation.empty() && !skeleton->FindAnimation(animation))
        r.Fail("no animation \"" + animation + "\"");
    return Adding<SkeletonAnimation>(
        r,
        std::tuple{Setting{"color", &SkeletonAnimation::color, Color{}},
                   Setting{"timeScale", &SkeletonAnimation::timeScale, 1.0f}},
        [sorting, skeleton, animation](SkeletonAnimation& c) {
            sorting.ApplyTo(c);
            // The skeleton goes in before Play, since the animation's name belongs to it. With no
            // name given, nothing is started.
            c.SetSkeleton(skeleton);
            if (!animation.empty()) c.animation().Play(animation);
        });
}

// The particle settings a template names as they stand; the start colours are read apart.
constexpr auto kParticleFields = std::tuple{
    engine::Field{"duration", &ParticleSettings::duration},
    engine::Field{"looping", &ParticleSettings::looping},
    engine::Field{"playOnAwake", &ParticleSettings::playOnAwake},
    engine::Field{"startLifetime", &ParticleSettings::startLifetime},
    engine::Field{"startSpeed", &ParticleSettings::startSpeed},
    engine::Field{"startSize", &ParticleSettings::startSize},
    engine::Field{"startRotation", &ParticleSettings::startRotation},
    engine::Field{"emissionRate", &ParticleSettings::emissionRate},
    engine::Field{"burst", &ParticleSettings::burst},
    engine::Field{"direction", &ParticleSettings::direction},
    engine::Field{"spread", &ParticleSettings::spread},
    engine::Field{"shapeRadius", &ParticleSettings::shapeRadius},
    engine::Field{"gravity", &ParticleSettings::gravity},
    engine::Field{"drag", &ParticleSettings::drag},
    engine::Field{"sizeOverLifetimeEnd", &ParticleSettings::sizeOverLifetimeEnd},
    engine::Field{"alphaOverLifetimeEnd", &ParticleSettings::alphaOverLifetimeEnd},
    engine::Field{"maxParticles", &ParticleSettings::maxParticles},
    engine::Field{"worldSpace", &ParticleSettings::worldSpace},
};

ComponentFactory::Adder ParticleParser(JsonReader& r) {
    RenderComponents::Sorting sorting;
    sorting.Read(r);
    ParticleSettings m;
    // The field's current value is the fallback, so the defaults written in ParticleSettings hold
    // for members a template leaves out. JsonReader::Read has no getter for FloatRange and would
    // not compile for it, hence the separate branch; a new field of another type needs a getter or
    // a branch too.
    engine::ReadFields(m, kParticleFields, [&r](std::string_view key, auto current) {
        if constexpr (std::is_same_v<decltype(current), FloatRange>) {
            return Range(r, key, current);
        } else {
            return r.Read(key, current);
        }
    });
    if (const nlohmann::json* colors = r.Member("startColors")) {
        // The size check must come before the indexing below, which is undefined past the end of a
        // const JSON array.
        if (!colors->is_array() || colors->size() != 2)
            r.Fail("\"startColors\" must hold two colours");
        // Two colours select the TwoColors mode, where a colour is mixed between them; the single
        // colour below keeps one colour for all. When "startColors" is present, "startColor" is
        // not read, so giving both makes Finish report the latter as unknown.
        m.startColor = MinMaxColor(JsonReader::ToColor((*colors)[0], r.where()),
                                   JsonReader::ToColor((*colors)[1], r.where()));
    } else {
        m.startColor = MinMaxColor(r.Colour("startColor", Color{}));
    }
    m.sprite = r.SpriteRef("sprite");
    // A negative seed is allowed and wraps around: -1 becomes 4294967295.
    const auto seed = static_cast<std::uint32_t>(r.Int("randomSeed", 0));
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<ParticleSystem>();
        sorting.ApplyTo(c);
        // Each instance gets its own copy of the settings, so changing one system's numbers leaves
        // the others alone; only the sprite is shared.
        c.main = m;
        c.randomSeed = seed;
        return c;
    };
}

ComponentFactory::Adder OutlineParser(JsonReader& r) {
    return Adding<OutlineHighlight>(
        r, std::tuple{Setting{"color", &OutlineHighlight::color, OutlineHighlight::kDefaultColor},
                      Setting{"widthPixels", &OutlineHighlight::widthPixels,
                              OutlineHighlight::kDefaultWidth}});
}

}  // namespace

// These texts are what a record's "type" must hold, so renaming one breaks the templates that use
// it. The kinds do not depend on each other's order, but they must be registered before such
// templates are parsed.
void RenderComponents::Register() {
    ComponentFactory::Register("SpriteRenderer", SpriteRendererParser);
    ComponentFactory::Register("BoxCollider2D", BoxColliderParser);
    ComponentFactory::Register("Camera", CameraParser);
    ComponentFactory::Register("SkeletonAnimation", SkeletonParser);
    ComponentFactory::Register("ParticleSystem", ParticleParser);
    ComponentFactory::Register("OutlineHighlight", OutlineParser);
}

}  // namespace render
