/*
 * Teaches the component factory to build interface components from JSON layouts. Each parser works
 * in two steps: it reads and checks the settings at once, then returns an adder that creates the
 * component on a given object. The adders capture what was read by value, because they run later
 * than the parser and may serve several objects. References to child objects wait longer still:
 * they are handed to TemplateLoader::Defer and looked up by path when it runs them.
 */
#include "platform/ui/UiComponents.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/ComponentSettings.h"
#include "platform/render/JsonReader.h"
#include "platform/render/TemplateLoader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace ui {

using engine::Component;
using engine::GameObject;
using render::Adding;
using render::ComponentFactory;
using render::JsonReader;
using render::Setting;

namespace {

// Reads a setting that must be one of a fixed set of words. A missing or empty one gives the
// fallback, while an unknown word fails the read, so a misspelling does not pass as the default.
template <class E>
E Choice(JsonReader& r, std::string_view key, const std::map<std::string, E, std::less<>>& names,
         E fallback) {
    const std::string name = r.String(key);
    if (name.empty()) return fallback;
    const auto it = names.find(name);
    // Relies on Fail not returning, since the line below dereferences the iterator.
    if (it == names.end()) r.Fail("unknown " + std::string(key) + " \"" + name + "\"");
    return it->second;
}

// An object named by a path below `object`; logged when missing.
GameObject* Below(GameObject& object, const std::string& path) {
    // An empty path means that no object was named, which is not an error and is not logged.
    if (path.empty()) return nullptr;
    GameObject* found = object.Find(path);
    if (!found) engine::Log::Error("'" + object.name() + "' has no child \"" + path + "\"");
    return found;
}

// The settings that images and labels share, kept apart from any component so that an adder can
// carry a copy.
struct GraphicMembers {
    render::Color color;
    bool raycastTarget;
    // The default comes from the caller because the kinds differ: images take the pointer unless
    // told otherwise, labels do not.
    void Read(JsonReader& r, bool raycastByDefault) {
        color = r.Colour("color", {});
        raycastTarget = r.Bool("raycastTarget", raycastByDefault);
    }
    void ApplyTo(Graphic& g) const {
        g.color = color;
        g.raycastTarget = raycastTarget;
    }
};

// The same for buttons, toggles and drop-downs. Colours left out of the layout fall back to the
// constants in Selectable.
struct SelectableMembers {
    bool interactable = true;
    render::Color normal, pressed, disabled;
    std::string targetGraphic;
    void Read(JsonReader& r) {
        interactable = r.Bool("interactable", true);
        normal = r.Colour("normalColor", Selectable::kNormalColor);
        pressed = r.Colour("pressedColor", Selectable::kPressedColor);
        disabled = r.Colour("disabledColor", Selectable::kDisabledColor);
        targetGraphic = r.String("targetGraphic");
    }
    void ApplyTo(Selectable& s) const {
        s.SetInteractable(interactable);
        s.normalColor = normal;
        s.pressedColor = pressed;
        s.disabledColor = disabled;
        // With no name given, targetGraphic is left alone and the selectable keeps its own
        // default.
        if (targetGraphic.empty()) return;
        // The lookup runs later, when the object's children can be expected to exist. The
        // component may be gone by then, hence a Ref tested first instead of a plain reference.
        engine::Ref<Selectable> self(&s);
        render::TemplateLoader::Defer([self, path = targetGraphic] {
            if (!self) return;
            if (GameObject* g = Below(self->gameObject(), path))
                self->targetGraphic = g->GetComponent<Graphic>();
        });
    }
};

ComponentFactory::Adder RectParser(JsonReader& r) {
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    // Later settings override earlier ones: "anchor" sets both corners, "stretch" replaces them,
    // and "anchorMin" or "anchorMax" then replaces one. So "stretch" with an "anchorMax" of 1, 0.5
    // fills the lower half of the parent.
    if (r.Has("anchor")) anchorMin = anchorMax = r.Vec("anchor", anchorMin);
    if (r.Has("stretch") && r.Bool("stretch", false)) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
    }
    anchorMin = r.Vec("anchorMin", anchorMin);
    anchorMax = r.Vec("anchorMax", anchorMax);
    // Anchors that differ on one axis are enough to count as stretched, and the default size is
    // then zero on both. A bar anchored from 0, 1 to 1, 1 therefore needs a "size" to have any
    // height.
    const bool stretched = anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y;
    const engine::Vec2 size =
        r.Vec("size", stretched ? engine::Vec2{0, 0} : engine::Vec2{100, 100});
    const engine::Vec2 pivot = r.Vec("pivot", {0.5f, 0.5f});
    const bool follows = r.Bool("followsReadingDirection", true);
    return [=](GameObject& object) -> Component& {
        auto& rt = object.AddComponent<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.sizeDelta = size;
        rt.pivot = pivot;
        rt.followsReadingDirection = follows;
        return rt;
    };
}

ComponentFactory::Adder CanvasParser(JsonReader& r) {
    return Adding<Canvas>(r,
                          std::tuple{Setting{"sortingOrder", &Canvas::sortingOrder, 0},
                                     Setting{"overrideSorting", &Canvas::overrideSorting, false}});
}

ComponentFactory::Adder ImageParser(JsonReader& r) {
    GraphicMembers g;
    g.Read(r, true);
    // Resolved while parsing; the adder holds the result, so each image it builds uses the same
    // sprite.
    auto sprite = r.SpriteRef("sprite");
    const auto method = Choice<Image::FillMethod>(
        r, "fillMethod",
        {{"horizontal", Image::FillMethod::Horizontal}, {"vertical", Image::FillMethod::Vertical}},
        Image::FillMethod::Horizontal);
    const bool native = r.Bool("nativeSize", false);
    return Adding<Image>(r,
                         std::tuple{Setting{"fillAmount", &Image::fillAmount, 1.0f},
                                    Setting{"fillOrigin", &Image::fillOrigin, 0},
                                    Setting{"preserveAspect", &Image::preserveAspect, false},
                                    Setting{"flipWhenMirrored", &Image::flipWhenMirrored, false}},
                         [g, sprite, method, native](Image& c) {
                             g.ApplyTo(c);
                             c.sprite = sprite;
                             c.fillMethod = method;
                             // Must follow the sprite, whose size it reads. It also needs the
                             // object's RectTransform to be there already, and changes nothing
                             // without one.
                             if (native) c.SetNativeSize();
                         });
}

// The words a layout may use for a label's alignment. The table is built on the first call and
// shared by the later ones.
const std::map<std::string, render::TextAlignment, std::less<>>& Alignments() {
    using A = render::TextAlignment;
    static const std::map<std::string, A, std::less<>> names = {
        {"upperLeft", A::UpperLeft},       {"upperCenter", A::UpperCenter},
        {"upperRight", A::UpperRight},     {"middleLeft", A::MiddleLeft},
        {"middleCenter", A::MiddleCenter}, {"middleRight", A::MiddleRight},
        {"lowerLeft", A::LowerLeft},       {"lowerCenter", A::LowerCenter},
        {"lowerRight", A::LowerRight},
    };
    return names;
}

ComponentFactory::Adder LabelParser(JsonReader& r) {
    GraphicMembers g;
    g.Read(r, false);
    const std::string text = r.String("text");
    // A localised label names its key of the sheet instead of a text.
    const std::string key = r.String("textKey");
    // An empty string counts as absent, so a label with neither setting is allowed and starts out
    // empty.
    if (!key.empty() && !text.empty()) r.Fail("a label has either \"text\" or \"textKey\"");
    const auto alignment =
        Choice(r, "alignment", Alignments(), render::TextAlignment::MiddleCenter);
    return Adding<Label>(
        r,
        std::tuple{Setting{"fontSize", &Label::fontSize, 40.0f},
                   Setting{"bold", &Label::bold, false}, Setting{"wrap", &Label::wrap, true}},
        [g, text, key, alignment](Label& c) {
            g.ApplyTo(c);
            if (key.empty()) {
                c.text = text;
            } else {
                // Looked up when the label is built, not when the layout is parsed, so it starts
                // in the language current at that moment and follows later changes.
                c.SetTextKey(key);
            }
            c.alignment = alignment;
        });
}

// A button has no settings beyond the shared ones.
ComponentFactory::Adder ButtonParser(JsonReader& r) {
    SelectableMembers s;
    s.Read(r);
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<Button>();
        s.ApplyTo(c);
        return c;
    };
}

ComponentFactory::Adder ToggleParser(JsonReader& r) {
    SelectableMembers s;
    s.Read(r);
    const bool on = r.Bool("isOn", true);
    const std::string graphic = r.String("graphic");
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<Toggle>();
        s.ApplyTo(c);
        // The starting state comes from the layout and not from a player, so it is set without
        // notifying.
        c.SetIsOnWithoutNotify(on);
        engine::Ref<Toggle> self(&c);
        render::TemplateLoader::Defer([self, graphic] {
            if (!self) return;
            self->graphic = Below(self->gameObject(), graphic);
            // Set again to its present value now that the graphic is known, so that the graphic
            // can be brought in line with it. Reading isOn() instead of the layout's value keeps a
            // change made in between.
            self->SetIsOnWithoutNotify(self->isOn());
        });
        return c;
    };
}

ComponentFactory::Adder DropdownParser(JsonReader& r) {
    SelectableMembers s;
    s.Read(r);
    const std::vector<std::string> options = r.Texts("options", "texts");
    // Options may name keys of the localisation sheet instead (read when the layout is built).
    const std::vector<std::string> optionKeys = r.Texts("optionKeys", "keys");
    if (!optionKeys.empty() && !options.empty())
        r.Fail("a drop-down has either \"options\" or \"optionKeys\"");
    const int value = r.Int("value", 0);
    const std::string caption = r.String("caption");
    return Adding<Dropdown>(r,
                            std::tuple{Setting{"columns", &Dropdown::columns, 1},
                                       Setting{"itemHeight", &Dropdown::itemHeight, 64.0f},
                                       Setting{"itemFontSize", &Dropdown::itemFontSize, 34.0f}},
                            [s, options, optionKeys, value, caption](Dropdown& c) {
                                s.ApplyTo(c);
                                c.options = options;
                                // Keys become plain texts here, in the language current when the
                                // drop-down is built.
                                for (const std::string& key : optionKeys)
                                    c.options.push_back(locale::Localization::Get(key));
                                // Comes after the options are filled, since the value picks among
                                // them.
                                c.SetValueWithoutNotify(value);
                                engine::Ref<Dropdown> self(&c);
                                render::TemplateLoader::Defer([self, caption] {
                                    if (!self) return;
                                    if (GameObject* o = Below(self->gameObject(), caption))
                                        self->captionText = o->GetComponent<Label>();
                                    // Repeated once the caption label is known, because the value
                                    // was set before there was a label to show it. It also runs
                                    // when no caption is named.
                                    self->RefreshShownValue();
                                });
                            });
}

ComponentFactory::Adder AnimatorParser(JsonReader& r) {
    const std::string name = r.String("controller");
    // Looked up while parsing, so the controller has to be registered before a layout that names
    // it is read. A wrong name fails the read there instead of leaving an animator without a
    // controller.
    auto controller = engine::AssetRegistry::Find<render::AnimatorController>(name);
    if (!controller) r.Fail("animator \"" + name + "\" is not defined");
    return Adding<Animator>(
        r, std::tuple{Setting{"useUnscaledTime", &Animator::useUnscaledTime, true}},
        [controller](Animator& c) { c.SetController(controller); });
}

ComponentFactory::Adder KeyShortcutParser(JsonReader& r) {
    // Only these three words are accepted: "Enter" and "Backspace" fail as unknown although the
    // enum has them. A shortcut without a "key" answers to Space.
    const Key key = Choice<Key>(
        r, "key", {{"Space", Key::Space}, {"S", Key::S}, {"Escape", Key::Escape}}, Key::Space);
    return [=](GameObject& object) -> Component& {
        auto& c = object.AddComponent<KeyShortcut>();
        c.key = key;
        return c;
    };
}

}  // namespace

// Has to run before a layout using these names is parsed. The strings are the component names that
// layouts are written with, so changing one here means changing the layouts too.
void UiComponents::Register() {
    ComponentFactory::Register("RectTransform", RectParser);
    ComponentFactory::Register("Canvas", CanvasParser);
    ComponentFactory::Register("Image", ImageParser);
    ComponentFactory::Register("Label", LabelParser);
    ComponentFactory::Register("Button", ButtonParser);
    ComponentFactory::Register("Toggle", ToggleParser);
    ComponentFactory::Register("Dropdown", DropdownParser);
    ComponentFactory::Register("Animator", AnimatorParser);
    ComponentFactory::Register("KeyShortcut", KeyShortcutParser);
}

}  // namespace ui
