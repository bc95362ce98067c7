#pragma once

namespace ui {

// Registers the interface's component kinds for templates: RectTransform, Canvas, Image,
// Label, Button, Toggle, Dropdown, Animator, KeyShortcut. Members that name other objects
// ("graphic", "caption", "targetGraphic") give a path below the component's object.
class UiComponents {
public:
    static void Register();
};

}  // namespace ui
