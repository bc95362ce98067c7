// Presses, releases and clicks: a click is a press and a release on the same control;
// presses reach the frontmost raycast target and the nearest control above it.
#include <ostream>
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"

namespace {

using engine::Vec2;
using ui::EventSystem;

// Feeds pointer and key events to EventSystem and checks which object receives them, counting
// presses and releases with a Recorder and clicks with onClick listeners. Clicks runs one scene
// through a table of press and release points, and Routing covers blockers, several fingers,
// shortcuts, queued input, throwing handlers and the letterbox. Objects created later in the
// canvas lie in front, so the order of the Box calls matters. Except in the queued input test, the
// scene is stepped one frame before its first event.
struct ClickCase {
    const char* name;
    Vec2 press;
    Vec2 release;
    bool interactable;
    bool buttonEnabled;
    int clicksA, clicksB;
    int downsA, upsA;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Boxes are 200 x 100 by default, so A spans x -400..-200 and B 200..400, and kNowhere misses
// both. A reaches up to y 50 and its child covers 50..110, so kAChild at y 80 hits the child
// alone.
constexpr Vec2 kA{-300, 0}, kB{300, 0}, kNowhere{0, 400}, kAChild{-300, 80};

class Clicks : public uitest::UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, FollowThePressAndReleaseRules) {
    const ClickCase& c = GetParam();
    auto& a = Box("A", kA);
    auto& buttonA = a.AddComponent<ui::Button>();
    // The recorder sits beside the button on the same object, so raw presses and releases are
    // counted apart from clicks.
    auto& recorder = a.AddComponent<uitest::Recorder>();
    Box("A child", {0, 80}, {100, 60}, &a);  // pokes out above A, still part of it
    auto& b = Box("B", kB);
    auto& buttonB = b.AddComponent<ui::Button>();
    // These are two separate switches: one leaves the button enabled but not interactable, the
    // other turns the component off. Either one stops the click and neither stops the press.
    buttonA.SetInteractable(c.interactable);
    buttonA.SetEnabled(c.buttonEnabled);
    int clicksA = 0, clicksB = 0;
    buttonA.onClick.AddListener([&] { ++clicksA; });
    buttonB.onClick.AddListener([&] { ++clicksB; });
    StepFrames(1);

    EventSystem::PointerDown(0, Pixel(c.press));
    // The release is reported to the object that took the press, wherever the pointer is by then.
    // Pressing A and releasing over B gives A one down and one up, and clicks neither button.
    EventSystem::PointerUp(0, Pixel(c.release));
    EXPECT_EQ(clicksA, c.clicksA);
    EXPECT_EQ(clicksB, c.clicksB);
    EXPECT_EQ(recorder.downs, c.downsA);
    EXPECT_EQ(recorder.ups, c.upsA);
}

// A press on the child counts as one on A, so releasing on A itself still makes a click. A press
// that hits nothing leaves no object to release, so a later release over A brings neither an up
// nor a click.
INSTANTIATE_TEST_SUITE_P(
    Rules, Clicks,
    ::testing::Values(
        ClickCase{"PressAndReleaseOnTheButton", kA, kA, true, true, 1, 0, 1, 1},
        ClickCase{"ReleaseOnAnotherButton", kA, kB, true, true, 0, 0, 1, 1},
        ClickCase{"ReleaseBesideEverything", kA, kNowhere, true, true, 0, 0, 1, 1},
        ClickCase{"PressBesideReleaseOnTheButton", kNowhere, kA, true, true, 0, 0, 0, 0},
        ClickCase{"OnAChildOfTheButton", kAChild, kA, true, true, 1, 0, 1, 1},
        // The fart button: presses and releases arrive whatever the button's state.
        ClickCase{"NotInteractableStillPressedAndReleased", kA, kA, false, true, 0, 0, 1, 1},
        ClickCase{"SwitchedOffButtonIgnoresClicks", kA, kA, true, false, 0, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class Routing : public uitest::UiTest {};

TEST_F(Routing, ABlockerInFrontTakesThePress) {
    auto& a = Box("A", kA);
    auto& recorder = a.AddComponent<uitest::Recorder>();
    // The blocker has an image and no handler. Being a raycast target in front is enough to stop
    // the press, which does not fall through to A.
    auto& blocker = Box("Blocker", kA, {400, 400});  // later in the canvas: in front
    StepFrames(1);
    EXPECT_EQ(EventSystem::Raycast(Pixel(kA)), &blocker);
    EventSystem::PointerDown(0, Pixel(kA));
    EventSystem::PointerUp(0, Pixel(kA));
    EXPECT_EQ(recorder.downs, 0);

    blocker.SetActive(false);  // a hidden blocker blocks nothing
    // Click reports whether the press got through to the object, and it sends a real press, so the
    // count rises from 0 to 1.
    EXPECT_TRUE(EventSystem::Click(a));
    EXPECT_EQ(recorder.downs, 1);
}

TEST_F(Routing, LabelsAndNonTargetsLetThePressThrough) {
    auto& a = Box("A", kA);
    auto& recorder = a.AddComponent<uitest::Recorder>();
    auto& label = engine::GameObject::Create("Caption", canvas);
    // At 600 x 600 around A's centre the caption covers the whole of A, and so does the 300 x 300
    // glass. A press can arrive only by passing through both.
    label.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, {600, 600});
    label.transform.localPosition = {kA.x, kA.y, 0};
    label.AddComponent<ui::Label>().text = "over A";
    auto& glass = Box("Glass", kA, {300, 300});
    glass.GetComponent<ui::Image>()->raycastTarget = false;
    StepFrames(1);
    EXPECT_TRUE(EventSystem::Click(a));
    EXPECT_EQ(recorder.downs, 1);
}

TEST_F(Routing, EveryFingerIsItsOwnPointer) {
    auto& a = Box("A", kA);
    auto& b = Box("B", kB);
    int clicksA = 0, clicksB = 0;
    a.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicksA; });
    b.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicksB; });
    StepFrames(1);
    // Both pointers are held at once, and releasing pointer 2 must complete only its own press.
    // A's click waits until pointer 1 goes up.
    EventSystem::PointerDown(1, Pixel(kA));
    EventSystem::PointerDown(2, Pixel(kB));
    EXPECT_TRUE(EventSystem::IsPointerDown(1) && EventSystem::IsPointerDown(2));
    EventSystem::PointerUp(2, Pixel(kB));
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0);
    EventSystem::PointerUp(1, Pixel(kA));
    EXPECT_EQ(clicksA, 1);
}

TEST_F(Routing, KeysPressTheirControlAtItsCentreAndRespectBlockers) {
    auto& a = Box("Fart Button", kA);
    auto& recorder = a.AddComponent<uitest::Recorder>();
    int clicks = 0;
    a.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
    a.AddComponent<ui::KeyShortcut>().key = ui::Key::Space;
    StepFrames(1);

    EventSystem::KeyDown(ui::Key::Space);
    EventSystem::KeyDown(ui::Key::Space);  // the key repeats while held
    EXPECT_EQ(recorder.downs, 1);
    EventSystem::KeyUp(ui::Key::Space);
    EXPECT_EQ(recorder.ups, 1);
    EXPECT_EQ(clicks, 1);
    // Nothing is expected right here; the counts at the end of the test would show it if S had
    // pressed the button.
    EventSystem::KeyDown(ui::Key::S);  // no control answers S
    EventSystem::KeyUp(ui::Key::S);

    // The blocker is created last, so it covers the button's centre, where the key presses. The
    // counts stay at 1, as they would for a finger.
    Box("Tutorial Blocker", kA, {400, 400});
    EventSystem::KeyDown(ui::Key::Space);
    EventSystem::KeyUp(ui::Key::Space);
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, QueuedEventsArriveInTheFrameInputPhase) {
    auto& a = Box("A", kA);
    int clicks = 0;
    a.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
    // Queue only stores an event. The callback hands the stored events on during the frame, so the
    // click count is still 0 until StepFrames runs.
    engine::World::SetInputPhase([] { EventSystem::DispatchQueued(); });
    using Kind = EventSystem::InputEvent::Kind;
    EventSystem::Queue({Kind::PointerDown, 0, Pixel(kA), ui::Key::Space});
    EventSystem::Queue({Kind::PointerUp, 0, Pixel(kA), ui::Key::Space});
    EXPECT_EQ(clicks, 0);
    StepFrames(1);
    // The callback is taken out again so that it does not outlast this test.
    engine::World::SetInputPhase({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    class Throws : public engine::Component, public ui::IPointerDownHandler {
    public:
        void OnPointerDown(const ui::PointerEvent&) override { throw std::runtime_error("boom"); }
    };
    auto& a = Box("A", kA);
    // Throws is added before the recorder, so handlers called in the order of adding meet the
    // exception first, and the recorder's count shows that the dispatch went on.
    a.AddComponent<Throws>();
    auto& recorder = a.AddComponent<uitest::Recorder>();
    StepFrames(1);
    // Press still returns true although one of the handlers failed.
    EXPECT_TRUE(EventSystem::Press(a));
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_TRUE(
        engine::Log::Contains("Pointer press on 'A' failed: boom", engine::LogLevel::Error));
}

TEST_F(Routing, TheLetterboxMapsTheCanvasIntoTheViewOnly) {
    render::Screen::SetSize(1000, 1000);  // a square window: bars above and below
    auto& background = engine::GameObject::Create("Background", canvas);
    background.AddComponent<ui::RectTransform>().Stretch();
    background.AddComponent<ui::Image>();
    auto& corner = engine::GameObject::Create("Corner", canvas);
    auto& rt = corner.AddComponent<ui::RectTransform>();
    // Anchor and pivot are both the upper right corner, so the 100 x 50 box sits tight in the
    // corner of the canvas.
    rt.SetAnchor({1, 1}, {100, 50});
    rt.pivot = {1, 1};
    corner.AddComponent<ui::Image>();
    StepFrames(1);

    const render::ScreenRect view = render::Screen::viewport();
    // A 16:9 view 1000 pixels wide is 562.5 high, rounded to 563. The 437 pixels left over are
    // split between the two bars, which puts the top of the view at 218.
    ASSERT_EQ(view, (render::ScreenRect{0, 218, 1000, 563}));
    const float k = 563.0f / 1080.0f;  // canvas units to pixels
    // The corner box's centre is (910, 515) in canvas units. Scaled by k, about 0.521, and taken
    // from the view's centre at (500, 499.5), it lands near pixel (974.4, 231.0).
    const Vec2 cornerCentre{500 + (960 - 50) * k, 218 + 281.5f - (540 - 25) * k};
    EXPECT_EQ(EventSystem::Raycast(cornerCentre), &corner);
    EXPECT_EQ(EventSystem::Raycast({500, 500}), &background);
    // Pixel y 100 lies above the top of the view at 218, so even the stretched background is not
    // hit there.
    EXPECT_EQ(EventSystem::Raycast({500, 100}), nullptr) << "the bars take no presses";
    Vec2 centre;
    // ScreenCentre has to agree with the point worked out by hand above, the same one at which
    // Raycast found the corner.
    ASSERT_TRUE(ui::CanvasLayout::ScreenCentre(corner, view, centre));
    EXPECT_NEAR(centre.x, cornerCentre.x, 0.01f);
    EXPECT_NEAR(centre.y, cornerCentre.y, 0.01f);
}

}  // namespace
