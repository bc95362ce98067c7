/*
 * Assembles screens from engine objects and interface controls. Screen makes the root canvas, and
 * the Add methods hang labels, buttons and fields under a given parent, each starting from
 * Element, which creates the child and places it. They return a reference to the control so that
 * the caller can go on to set keys, colours or sizes.
 */
#include "platform/sdk/OverlayBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sdk {

namespace {
constexpr render::Color kBackdrop{0, 0, 0, 225};
constexpr render::Color kButton{250, 250, 250, 255};
constexpr render::Color kText{255, 255, 255, 255};
constexpr render::Color kButtonText{30, 30, 30, 255};

engine::GameObject& Element(engine::GameObject& parent, const std::string& name,
                            engine::Vec2 anchor, engine::Vec2 size) {
    auto& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<ui::RectTransform>().SetAnchor(anchor, size);
    return object;
}
}  // namespace

engine::GameObject& OverlayBuilder::Screen(const std::string& name) {
    auto& root = engine::GameObject::Create(name);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.overrideSorting = true;
    root.AddComponent<ui::RectTransform>().Stretch();
    auto& backdrop = root.AddComponent<ui::Image>();
    backdrop.color = kBackdrop;  // a raycast target: nothing behind the screen takes a press
    return root;
}

ui::Label& OverlayBuilder::AddLabel(engine::GameObject& parent, const std::string& name,
                                    const std::string& text, engine::Vec2 anchor, engine::Vec2 size,
                                    float fontSize) {
    auto& label = Element(parent, name, anchor, size).AddComponent<ui::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = kText;
    return label;
}

ui::Button& OverlayBuilder::AddButton(engine::GameObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vec2 anchor,
                                      engine::Vec2 size, std::function<void()> onClick) {
    auto& object = Element(parent, name, anchor, size);
    object.AddComponent<ui::Image>().color = kButton;
    auto& button = object.AddComponent<ui::Button>();
    button.onClick.AddListener(std::move(onClick));
    // The caption is a child as large as the button; CaptionOf looks it up by this name, so the
    // two must change together.
    auto& label = Element(object, "Caption", {0.5f, 0.5f}, size).AddComponent<ui::Label>();
    label.text = caption;
    // The font follows the height: a button 150 high gets 67.5.
    label.fontSize = size.y * 0.45f;
    label.color = kButtonText;
    return button;
}

ui::TextField& OverlayBuilder::AddField(engine::GameObject& parent, const std::string& name,
                                        engine::Vec2 anchor, engine::Vec2 size, float fontSize) {
    auto& box = Element(parent, name, anchor, size);
    box.AddComponent<ui::Image>().color = kButton;
    // Narrower than its box by 40 and centred, so 20 stays free at each side: a box 1100 wide
    // holds text 1060 wide. NamePanel finds this child by its name.
    auto& text = Element(box, "Text", {0.5f, 0.5f}, {size.x - 40, size.y});
    auto& label = text.AddComponent<ui::Label>();
    label.fontSize = fontSize;
    label.color = kButtonText;
    label.wrap = false;
    return text.AddComponent<ui::TextField>();
}

// Needs a button made by AddButton, as neither lookup is checked for null.
ui::Label& OverlayBuilder::CaptionOf(ui::Button& button) {
    return *button.gameObject().Find("Caption")->GetComponent<ui::Label>();
}

}  // namespace sdk
