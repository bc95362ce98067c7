/*
 * Shows a chosen option and, on a click, opens a list of buttons to choose another. Show builds
 * the list as a child object with its own canvas, sized by Rows and placed by PlaceList. Clicking
 * an item sets the value and then closes the list; clicking elsewhere hits a pane that only closes
 * it. No pointer to the list is kept: OpenList finds it by name, and that alone decides whether
 * the drop-down is open.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;

namespace {
// Has to exceed the order of the other canvases for the list to lie on top.
constexpr int kListSortingOrder = 30000;
constexpr float kPadding = 6;

RectTransform& Rect(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 sizeDelta) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = sizeDelta;
    return rt;
}
}  // namespace

// With no options the index is 0, which names no entry, so callers test for an empty list before
// using it.
int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    const int next = Clamp(index);
    // Choosing the current option again raises no event.
    if (next == value_) return;
    // The value and caption change before the listeners run, so they see the new state.
    SetValueWithoutNotify(next);
    onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (Label* caption = captionText.get()) {
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(value_)];
    }
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The object may be going away with its scene: no re-parenting here, only the destroy.
    if (GameObject* list = OpenList()) {
        list->SetActive(false);
        GameObject::Destroy(list);
    }
}

GameObject* Dropdown::OpenList() const {
    GameObject* list = gameObject().Find(kListName);
    // A list waiting to be destroyed counts as closed.
    return list && !list->IsDestroyPending() ? list : nullptr;
}

bool Dropdown::isOpen() const {
    return OpenList() != nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (isOpen()) {
        Hide();
    } else {
        Show();
    }
}

int Dropdown::Rows() const {
    const int perColumn = std::max(columns, 1);
    const int n = static_cast<int>(options.size());
    // Rounds up: 7 options in 3 columns need (7 + 2) / 3 = 3 rows.
    return (n + perColumn - 1) / perColumn;
}

// Prefers below, then above, and centres the list on the screen when neither side has room. For a
// control 40 high at y = -300 and a list 312 high, below would reach -632, past the edge at -540;
// above reaches only 32, so it goes above. A control outside a live canvas gets below and a
// centreY of 0.
Dropdown::Side Dropdown::PlaceList(float listHeight, float& centreY) const {
    Vec2 centre;
    centreY = 0;
    const render::ScreenRect view = render::Screen::viewport();
    if (!CanvasLayout::ScreenCentre(gameObject(), view, centre)) return Side::Below;
    // The centre comes in pixels; the inverse mapping brings it back to canvas units, in which the
    // heights are given.
    centreY = CanvasLayout::CanvasToScreen(view).Inverse().Apply(centre).y;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const float halfHeight = rt ? rt->sizeDelta.y * 0.5f : 0;
    const float edge = Canvas::kReferenceResolution.y * 0.5f;
    if (centreY - halfHeight - listHeight >= -edge) return Side::Below;
    if (centreY + halfHeight + listHeight <= edge) return Side::Above;
    return Side::Centre;
}

void Dropdown::Show() {
    if (isOpen() || options.empty()) return;
    const int cols = std::max(columns, 1);
    const float height = itemHeight * static_cast<float>(Rows()) + 2 * kPadding;
    float centreY = 0;
    const Side side = PlaceList(height, centreY);
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const float columnWidth = rt ? rt->sizeDelta.x : 0;

    GameObject& list = GameObject::Create(kListName, &gameObject());
    auto& canvas = list.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kListSortingOrder;
    // One column stretches with the control; more get a width of their own around it.
    const Vec2 size{cols == 1 ? 0 : columnWidth * static_cast<float>(cols), height};
    // With one column the anchors span the control, so a width of 0 means as wide as the control.
    // With more they meet at its middle, and three columns of 200 make a list 600 wide.
    const float anchorX0 = cols == 1 ? 0.0f : 0.5f, anchorX1 = cols == 1 ? 1.0f : 0.5f;
    switch (side) {
        case Side::Below:
            // The list's top edge hangs from the control's bottom edge, 4 units lower. The case
            // above mirrors this.
            Rect(list, {anchorX0, 0}, {anchorX1, 0}, {0.5f, 1}, size);
            list.transform.localPosition = {0, -4.0f};
            break;
        case Side::Above:
            Rect(list, {anchorX0, 1}, {anchorX1, 1}, {0.5f, 0}, size);
            list.transform.localPosition = {0, 4.0f};
            break;
        case Side::Centre:
            Rect(list, {anchorX0, 0.5f}, {anchorX1, 0.5f}, {0.5f, 0.5f}, size);
            // Cancels the control's own height on the screen: a control at y = 100 gets an offset
            // of -100, which puts the list's middle at 0.
            list.transform.localPosition = {0, -centreY};
            break;
    }

    // A clear pane over the whole screen behind the items: a click beside the list closes it.
    GameObject& blocker = GameObject::Create("Blocker", &list);
    Rect(blocker, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100000, 100000});
    blocker.AddComponent<Image>().color = {0, 0, 0, 0};
    // The listener belongs to another object, so it holds a Ref and tests it before use.
    engine::Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });

    // Made after the pane and before the items, because siblings draw in hierarchy order.
    GameObject& background = GameObject::Create("Background", &list);
    Rect(background, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    background.AddComponent<Image>().color = listColor;

    const int rows = Rows();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Options fill a column downwards before starting the next: with 3 rows, option 4 is in
        // column 1, row 1.
        const int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        AddItem(list, static_cast<int>(i), kPadding + itemHeight * static_cast<float>(row),
                columnWidth * static_cast<float>(column), cols == 1 ? 0 : columnWidth);
    }
}

// The top and left offsets run from the list's upper left corner, and a width of 0 asks for an
// item that stretches with the list.
void Dropdown::AddItem(GameObject& list, int index, float top, float left, float width) {
    GameObject& item = GameObject::Create(
        "Item " + std::to_string(index) + ": " + options[static_cast<std::size_t>(index)], &list);
    if (width <= 0) {
        Rect(item, {0, 1}, {1, 1}, {0.5f, 1}, {-2 * kPadding, itemHeight});
        item.transform.localPosition = {0, -top};
    } else {
        // The padding comes off both sides: column 1 of width 200 starts at 206 and is 188 wide.
        Rect(item, {0, 1}, {0, 1}, {0, 1}, {width - 2 * kPadding, itemHeight});
        item.transform.localPosition = {left + kPadding, -top};
    }
    auto& image = item.AddComponent<Image>();
    image.color = index == value_ ? selectedItemColor : itemColor;
    engine::Ref<Dropdown> self(this);
    item.AddComponent<Button>().onClick.AddListener([self, index] {
        if (!self) return;
        self->SetValue(index);
        // This destroys the item whose listener is running, which works because the freeing waits
        // until the end of the frame.
        self->Hide();
    });

    GameObject& text = GameObject::Create("Item Label", &item);
    // Leaves 20 units free on each side of the text.
    Rect(text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
    auto& label = text.AddComponent<Label>();
    label.text = options[static_cast<std::size_t>(index)];
    label.fontSize = itemFontSize;
    label.color = itemTextColor;
    label.alignment = render::TextAlignment::MiddleLeft;
    label.wrap = false;
}

// Does nothing when no list is open, so a second call does no harm.
void Dropdown::Hide() {
    GameObject* list = OpenList();
    if (!list) return;
    // Gone from under the drop-down at once, freed at the end of the frame.
    list->SetActive(false);
    list->SetParent(nullptr, false);
    GameObject::Destroy(list);
}

}  // namespace ui
