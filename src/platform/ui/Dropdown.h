#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A drop-down list of options. A click opens the list as the child "Dropdown List"
// (over everything else, below the control, above it when there is no room, or centred on
// the screen when there is room on neither side); picking
// an option sets the value and closes it, as does a click anywhere else. Setting the value
// from code notifies the listeners like a choice whenever it changes.
class Dropdown : public Selectable {
public:
    static constexpr const char* kListName = "Dropdown List";

    std::vector<std::string> options;
    Event<int> onValueChanged;
    engine::Ref<Label> captionText;

    float itemHeight = 64;
    // A long list opens in this many columns of the control's width, filled top to bottom.
    int columns = 1;
    float itemFontSize = 34;
    render::Color listColor{250, 250, 252, 255};
    render::Color itemColor{250, 250, 252, 255};
    render::Color selectedItemColor{200, 222, 255, 255};
    render::Color itemTextColor{30, 30, 40, 255};

    int value() const { return value_; }
    // Kept within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    bool isOpen() const;
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    int Clamp(int index) const;
    engine::GameObject* OpenList() const;
    enum class Side { Below, Above, Centre };
    Side PlaceList(float listHeight, float& centreY) const;
    int Rows() const;
    void AddItem(engine::GameObject& list, int index, float top, float left, float width);

    int value_ = 0;
};

}  // namespace ui
