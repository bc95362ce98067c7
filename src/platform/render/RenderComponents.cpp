/*
 * Builds components from content records in two stages. A parser first reads and checks its record
 * through the JsonReader, then returns a function that adds a configured component to a given
 * object. That function captures the parsed values by copy and needs neither the reader nor the
 * JSON, so it can run later and repeatedly. Errors in a record therefore surface while it is
 * parsed, before an object is touched.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/JsonReader.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace render {

using engine::Component;
using engine::GameObject;

// The current values serve as defaults, so absent members leave them as they are. The layer is
// checked in either case, including when it is the default.
void RenderComponents::Sorting::Read(JsonReader& r) {
    layer = r.String("sortingLayer", layer);
    if (!SortingLayers::Exists(layer)) r.Fail("unknown sorting layer \"" + layer + "\"");
    order = r.Int("sortingOrder", order);
}

void RenderComponents::Sorting::ApplyTo(Drawable& drawable) const {
    drawable.sortingLayerName = layer;
    drawable.sortingOrder = order;
}

namespace {

// Takes [lo, hi] or a single number, which ToVec2 doubles: 3 becomes 3 to 3, a fixed value. The
// bounds are not sorted; [5, 2] stays that way, and interpolating between them still covers 2 to
// 5.
FloatRange Range(JsonReader& r, std::string_view key, FloatRange fallback) {
    const nlohmann::json* v = r.Member(key);
    if (!v) return fallback;
    const engine::Vec2 pair = JsonReader::ToVec2(*v, r.where() + " \"" + std::string(key) + "\"");
    return {pair.x, pair.y};
}

ComponentFactory::Adder SpriteRendererParser(JsonReader& r) {
    RenderComponents::Sorting sorting;
    sorting.Read(r);
    // May be null when the record names no sprite. The captured shared pointer keeps the sprite
    // alive as long as the returned function exists.
    auto sprite = r.SpriteRef("sprite");
    const Color color = r.Colour("color", {});
    const bool flipX = r.Bool("flipX", false), flipY = r.Bool("flipY", false);
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<SpriteRenderer>();
        sorting.ApplyTo(c);
        c.sprite = sprite;
        c.color = color;
        c.flipX = flipX;
        c.flipY = flipY;
        return c;
    };
}

ComponentFactory::Adder BoxColliderParser(JsonReader& r) {
    // A single number for `size` means a square: 2 gives 2 by 2.
    const engine::Vec2 size = r.Vec("size", {1, 1}), offset = r.Vec("offset", {});
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<BoxCollider2D>();
        c.size = size;
        c.offset = offset;
        return c;
    };
}

ComponentFactory::Adder CameraParser(JsonReader& r) {
    const float size = r.Float("orthographicSize", 5);
    const Color background = r.Colour("backgroundColor", Camera::kDefaultBackground);
    // Refuses zero as well as negative sizes; an absent member gives 5 and passes.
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
    // Unlike SpriteRef, this does not let a missing name through as null: the code below
    // dereferences the skeleton, so a failed lookup has to end here.
    if (!skeleton) r.Fail("skeleton \"" + name + "\" is not defined");
    const std::string animation = r.String("animation");
    // Leaving the animation out is allowed and starts none. A name that is given is checked
    // against this skeleton now, so a misspelt one is reported with its record and not when an
    // object is built.
    if (!animation.empty() && !skeleton->FindAnimation(animation))
        r.Fail("no animation \"" + animation + "\"");
    const Color color = r.Colour("color", {});
    const float timeScale = r.Float("timeScale", 1);
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<SkeletonAnimation>();
        sorting.ApplyTo(c);
        c.color = color;
        c.timeScale = timeScale;
        // The skeleton comes first because the animation name was checked against it and means
        // nothing without it.
        c.SetSkeleton(skeleton);
        if (!animation.empty()) c.animation().Play(animation);
        return c;
    };
}

ComponentFactory::Adder ParticleParser(JsonReader& r) {
    RenderComponents::Sorting sorting;
    sorting.Read(r);
    // A fresh settings object supplies the defaults: each member is passed as its own fallback, so
    // the default values are kept in ParticleSettings alone. A new setting needs a line here, or
    // Finish will report its key as unknown.
    ParticleSettings m;
    m.duration = r.Float("duration", m.duration);
    m.looping = r.Bool("looping", m.looping);
    m.playOnAwake = r.Bool("playOnAwake", m.playOnAwake);
    m.startLifetime = Range(r, "startLifetime", m.startLifetime);
    m.startSpeed = Range(r, "startSpeed", m.startSpeed);
    m.startSize = Range(r, "startSize", m.startSize);
    m.startRotation = Range(r, "startRotation", m.startRotation);
    // Two colours take precedence. `startColor` is then not read, so a record that gives both
    // leaves one key for Finish to reject.
    if (const nlohmann::json* colors = r.Member("startColors")) {
        if (!colors->is_array() || colors->size() != 2)
            r.Fail("\"startColors\" must hold two colours");
        m.startColor = MinMaxColor(JsonReader::ToColor((*colors)[0], r.where()),
                                   JsonReader::ToColor((*colors)[1], r.where()));
    } else {
        // The one-colour constructor leaves the mode at Color, so each particle gets exactly this
        // colour whatever its random draw.
        m.startColor = MinMaxColor(r.Colour("startColor", Color{}));
    }
    m.emissionRate = r.Float("emissionRate", m.emissionRate);
    m.burst = r.Int("burst", m.burst);
    m.direction = r.Float("direction", m.direction);
    m.spread = r.Float("spread", m.spread);
    m.shapeRadius = r.Float("shapeRadius", m.shapeRadius);
    m.gravity = r.Float("gravity", m.gravity);
    m.drag = r.Float("drag", m.drag);
    m.sizeOverLifetimeEnd = r.Float("sizeOverLifetimeEnd", m.sizeOverLifetimeEnd);
    m.alphaOverLifetimeEnd = r.Float("alphaOverLifetimeEnd", m.alphaOverLifetimeEnd);
    m.maxParticles = r.Int("maxParticles", m.maxParticles);
    m.worldSpace = r.Bool("worldSpace", m.worldSpace);
    m.sprite = r.SpriteRef("sprite");
    // Int is signed, so a negative seed wraps around: -1 becomes 4294967295. The default 0 makes
    // the system take its seed from the object's name.
    const auto seed = static_cast<std::uint32_t>(r.Int("randomSeed", 0));
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<ParticleSystem>();
        sorting.ApplyTo(c);
        c.main = m;
        c.randomSeed = seed;
        return c;
    };
}

ComponentFactory::Adder OutlineParser(JsonReader& r) {
    // The defaults are the component's own constants, so a record without these members matches a
    // component added in code.
    const Color color = r.Colour("color", OutlineHighlight::kDefaultColor);
    const float width = r.Float("widthPixels", OutlineHighlight::kDefaultWidth);
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<OutlineHighlight>();
        c.color = color;
        c.widthPixels = width;
        return c;
    };
}

}  // namespace

// The strings are lookup keys independent of the C++ class names, so renaming a class does not
// call for changing its key.
void RenderComponents::Register() {
    ComponentFactory::Register("SpriteRenderer", SpriteRendererParser);
    ComponentFactory::Register("BoxCollider2D", BoxColliderParser);
    ComponentFactory::Register("Camera", CameraParser);
    ComponentFactory::Register("SkeletonAnimation", SkeletonParser);
    ComponentFactory::Register("ParticleSystem", ParticleParser);
    ComponentFactory::Register("OutlineHighlight", OutlineParser);
}

}  // namespace render
