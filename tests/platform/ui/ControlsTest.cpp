// Toggles and drop-downs: what notifies, what does not, and the drop-down's list.
#include "UiFixture.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

using ui::Dropdown;
using ui::EventSystem;

class Controls : public uitest::UiTest {
protected:
    // Builds a drop-down with its caption as a stretched child, and records each value it reports
    // in changes. The listener holds the fixture's this pointer, so it must not be called after
    // the test has ended.
    Dropdown& MakeDropdown(std::vector<std::string> options) {
        auto& object = Box("Language", {0, 300}, {300, 60});
        auto& caption = engine::GameObject::Create("Caption", &object);
        caption.AddComponent<ui::RectTransform>().Stretch();
        auto& d = object.AddComponent<Dropdown>();
        d.captionText = &caption.AddComponent<ui::Label>();
        d.options = std::move(options);
        d.onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        return d;
    }
    // Values in the order they were notified. A silent change shows up as a missing entry.
    std::vector<int> changes;
};

// The toggle starts switched on. The click reports false, setting false again reports nothing,
// setting true reports true, and the last change is silent, so the listener has seen {false, true}
// although the toggle ends up off.
TEST_F(Controls, ATogglesClickFlipsItAndSettingItNotifiesOnlyChanges) {
    auto& object = Box("Music", {0, 0});
    auto& check = engine::GameObject::Create("Check", &object);
    auto& toggle = object.AddComponent<ui::Toggle>();
    toggle.graphic = &check;
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    StepFrames(1);

    EXPECT_TRUE(EventSystem::Click(object));
    EXPECT_FALSE(toggle.isOn());
    // The graphic is shown and hidden through its active flag, which has to agree with the
    // toggle's state as soon as the click returns.
    EXPECT_FALSE(check.activeSelf());
    toggle.SetIsOn(false);  // no change, no notice
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle.SetInteractable(false);
    // The toggle is off at this point, so a click that got through would switch it on.
    EventSystem::Click(object);
    EXPECT_FALSE(toggle.isOn());
}

// From the first option, 1 is a change and is reported, the second 1 is not, and 2 is set
// silently. Going from 2 to 0 is reported, and 99 is cut to the last index, 2, and reported as 2.
// That gives {1, 0, 2}.
TEST_F(Controls, ADropdownNotifiesWhenItsValueIsSetFromCodeAndChanges) {
    auto& d = MakeDropdown({"English", "Russian", "Arabic"});
    StepFrames(1);
    d.SetValue(1);
    d.SetValue(1);
    d.SetValueWithoutNotify(2);
    d.SetValue(0);
    d.SetValue(99);  // kept within the options
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(d.value(), 2);
    // The caption has to follow the value after it was cut to the range, not the 99 that was asked
    // for.
    EXPECT_EQ(d.captionText->text, "Arabic");
}

TEST_F(Controls, ADropdownListIsAChildWhileOpenAndPickingAnOptionClosesIt) {
    auto& d = MakeDropdown({"English", "Russian", "Arabic"});
    StepFrames(1);
    EXPECT_FALSE(d.gameObject().Find(Dropdown::kListName));
    ASSERT_TRUE(EventSystem::Click(d.gameObject()));
    engine::GameObject* list = d.gameObject().Find(Dropdown::kListName);
    ASSERT_TRUE(list);
    EXPECT_TRUE(d.isOpen());
    StepFrames(1);

    // List items are named by index, counted from 0, and option text, so renaming them breaks this
    // lookup.
    engine::GameObject* russian = list->Find("Item 1: Russian");
    ASSERT_TRUE(russian);
    ASSERT_TRUE(EventSystem::Click(*russian));
    EXPECT_EQ(changes, (std::vector<int>{1}));
    // Checked before another frame runs: code that looks for the list right after a choice must
    // not find the old one.
    EXPECT_FALSE(d.gameObject().Find(Dropdown::kListName))
        << "gone from under the drop-down at once";
    StepFrames(1);
}

TEST_F(Controls, AClickBesideTheOpenListClosesItWithoutAChoice) {
    auto& d = MakeDropdown({"English", "Russian"});
    auto& other = Box("Other Button", {-700, -400});
    auto& recorder = other.AddComponent<uitest::Recorder>();
    StepFrames(1);
    EventSystem::Click(d.gameObject());
    ASSERT_TRUE(d.isOpen());
    // Raw pointer events go to whatever is in front at that pixel. The press is aimed at the other
    // button, yet it has to close the list and must not reach the button's recorder.
    EventSystem::PointerDown(0, Pixel({-700, -400}));
    EventSystem::PointerUp(0, Pixel({-700, -400}));
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(recorder.downs, 0) << "the open list's blocker takes that press";
    EXPECT_TRUE(changes.empty());
    StepFrames(1);
}

TEST_F(Controls, AListWithoutRoomBelowOpensUpwards) {
    auto& d = MakeDropdown({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"});
    // On a canvas 1080 high the lower edge is at -540. The control is 60 high and ends at -330,
    // which leaves 210 units below it for 13 options.
    d.transform().localPosition = {0, -300, 0};
    StepFrames(1);
    d.Show();
    engine::Vec2 listCentre;
    ASSERT_TRUE(ui::CanvasLayout::ScreenCentre(*d.gameObject().Find(Dropdown::kListName),
                                               render::Screen::viewport(), listCentre));
    // Screen y grows downwards while canvas y grows upwards, so a list above the control has the
    // smaller pixel value.
    EXPECT_LT(listCentre.y, Pixel({0, -300}).y) << "above the control (pixels grow downwards)";
    d.SetEnabled(false);  // switched off: the list goes with it
    StepFrames(1);
    EXPECT_FALSE(d.gameObject().Find(Dropdown::kListName));
}

}  // namespace
