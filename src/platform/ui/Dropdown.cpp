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
    if (next == value_) return;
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

bool Dropdown::RoomBelow(float listHeight) const {
    Vec2 centre;
    const render::ScreenRect view = render::Screen::viewport();
    if (!CanvasLayout::ScreenCentre(gameObject(), view, centre)) return true;
    const Vec2 inCanvas = CanvasLayout::CanvasToScreen(view).Inverse().Apply(centre);
    const auto* rt = gameObject().GetComponent<RectTransform>();
    const float halfHeight = rt ? rt->sizeDelta.y * 0.5f : 0;
    return inCanvas.y - halfHeight - listHeight >= -Canvas::kReferenceResolution.y * 0.5f;
}

void Dropdown::Show() {
    if (isOpen() || options.empty()) return;
    const float height = itemHeight * static_cast<float>(options.size()) + 2 * kPadding;
    const bool below = RoomBelow(height);

    GameObject& list = GameObject::Create(kListName, &gameObject());
    auto& canvas = list.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kListSortingOrder;
    Rect(list, {0, below ? 0.0f : 1.0f}, {1, below ? 0.0f : 1.0f}, {0.5f, below ? 1.0f : 0.0f},
         {0, height});
    list.transform.localPosition = {0, below ? -4.0f : 4.0f};

    // A clear pane over the whole screen behind the items: a click beside the list closes it.
    GameObject& blocker = GameObject::Create("Blocker", &list);
    Rect(blocker, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100000, 100000});
    blocker.AddComponent<Image>().color = {0, 0, 0, 0};
    engine::Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->Hide();
    });

    GameObject& background = GameObject::Create("Background", &list);
    Rect(background, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    background.AddComponent<Image>().color = listColor;

    for (std::size_t i = 0; i < options.size(); ++i) {
        AddItem(list, static_cast<int>(i), kPadding + itemHeight * static_cast<float>(i));
    }
}

void Dropdown::AddItem(GameObject& list, int index, float top) {
    GameObject& item = GameObject::Create(
        "Item " + std::to_string(index) + ": " + options[static_cast<std::size_t>(index)], &list);
    Rect(item, {0, 1}, {1, 1}, {0.5f, 1}, {-2 * kPadding, itemHeight});
    item.transform.localPosition = {0, -top};
    auto& image = item.AddComponent<Image>();
    image.color = index == value_ ? selectedItemColor : itemColor;
    engine::Ref<Dropdown> self(this);
    item.AddComponent<Button>().onClick.AddListener([self, index] {
        if (!self) return;
        self->SetValue(index);
        self->Hide();
    });

    GameObject& text = GameObject::Create("Item Label", &item);
    Rect(text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
    auto& label = text.AddComponent<Label>();
    label.text = options[static_cast<std::size_t>(index)];
    label.fontSize = itemFontSize;
    label.color = itemTextColor;
    label.alignment = render::TextAlignment::MiddleLeft;
    label.wrap = false;
}

void Dropdown::Hide() {
    GameObject* list = OpenList();
    if (!list) return;
    // Gone from under the drop-down at once, freed at the end of the frame.
    list->SetActive(false);
    list->SetParent(nullptr, false);
    GameObject::Destroy(list);
}

}  // namespace ui
