// In a right-to-left language the interface stands mirrored: every element's box is where
// its mirror image would be, the pointer and the keys find it there, bars fill from the other
// end, pointing pictures turn over, texts lean on the other side, and an element placed over
// the street keeps its side.
#include <algorithm>

#include "UiFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/locale/Localization.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"

namespace {

using engine::Vec2;

// Builds a scene on the 1920 x 1080 canvas, switches the language and compares where things stand,
// react or draw with their left-to-right places. PixelBox measures through CanvasLayout, while
// Drawn and DrawnX measure what CanvasRenderer puts out; neither needs a frame to be stepped after
// a change. The language is state shared by the whole process, so SetUp loads a sheet before a
// test calls SetLanguage, and TearDown resets it.
class MirroredLayout : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The header row names the languages the tests switch to. One key is enough, since only
        // the text alignment test shows a text from the sheet.
        ASSERT_TRUE(locale::Localization::LoadText(
            "Key,English,Arabic,Hebrew,Japanese\nHi,Hi,Marhaba,Shalom,Konnichiwa\n"));
    }
    void TearDown() override {
        // Without the reset a later test could start in a mirrored language.
        locale::Localization::Reset();
        UiTest::TearDown();
    }
    // The pixel box of an object in the layout of the current language.
    static std::pair<Vec2, Vec2> PixelBox(const engine::GameObject& object) {
        // The layout is computed anew on each call, so a box read after SetLanguage already
        // reflects the new direction.
        for (const auto& e : ui::CanvasLayout::Compute(engine::SceneManager::GetActiveScene(),
                                                       render::Screen::viewport())) {
            if (e.object != &object) continue;
            // Canvas y points up and pixel y down, so the two corners swap their order on that
            // axis: for a 200 x 100 box at the centre, rectMin lands at pixel y 590 and rectMax at
            // 490. Sorting each axis gives a true minimum and maximum.
            const Vec2 a = e.toScreen.Apply(e.rectMin), b = e.toScreen.Apply(e.rectMax);
            return {{std::min(a.x, b.x), std::min(a.y, b.y)},
                    {std::max(a.x, b.x), std::max(a.y, b.y)}};
        }
        // ADD_FAILURE marks the test failed but does not leave it, so the caller goes on with a
        // zero box.
        ADD_FAILURE() << object.name() << " is not laid out";
        return {};
    }
    static render::DrawList Drawn() {
        render::DrawList list;
        ui::CanvasRenderer::Draw(engine::SceneManager::GetActiveScene(), render::Screen::viewport(),
                                 list);
        return list;
    }
    // The x range of the opaque vertices drawn.
    static std::pair<float, float> DrawnX(const render::DrawList& list) {
        // With no opaque vertex the result is 1e9 to -1e9, which fails any comparison with a real
        // pixel range.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : list.vertices) {
            if (v.color.a < 255) continue;
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return {lo, hi};
    }
};

// Boxes placed every way an author places them: by offset, by a corner anchor and pivot,
// stretched with margins, and inside a parent that is itself off centre.
TEST_F(MirroredLayout, EveryBoxStandsWhereItsMirrorImageWould) {
    auto& offset = Box("Offset", {-600, 100});
    auto& corner = Box("Corner", {40, -40}, {300, 120});
    // Anchors and pivot share the upper left corner, so the mirror image has to hang from the
    // upper right one.
    auto& cornerRect = *corner.GetComponent<ui::RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = {0, 1};
    cornerRect.pivot = {0, 1};
    auto& strip = Box("Strip", {0, 0});
    auto& stripRect = *strip.GetComponent<ui::RectTransform>();
    // The anchors lie apart, so the strip takes its width from the canvas: 0.3 of 1920 is 576
    // units, less the 20 of sizeDelta.
    stripRect.anchorMin = {0.1f, 0.2f};
    stripRect.anchorMax = {0.4f, 0.3f};
    stripRect.sizeDelta = {-20, 0};
    auto& parent = Box("Parent", {500, 0}, {600, 400});
    auto& child = Box("Child", {150, 50}, {100, 80}, &parent);
    // The group gets a plain transform offset and no RectTransform, so InGroup is right only if
    // the offset of a parent without a box is mirrored too.
    auto& group = engine::GameObject::Create("Group", &parent);
    group.transform.localPosition = {-100, 0, 0};
    auto& inGroup = Box("InGroup", {-50, -100}, {60, 60}, &group);

    const engine::GameObject* boxes[] = {&offset, &corner, &strip, &parent, &child, &inGroup};
    std::vector<std::pair<Vec2, Vec2>> leftToRight;
    // The left-to-right boxes must be taken before the language changes, because every expectation
    // below is derived from them.
    for (const auto* b : boxes) leftToRight.push_back(PixelBox(*b));
    ASSERT_TRUE(locale::Localization::SetLanguage("Arabic"));
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(boxes[i]->name());
        const auto [lo, hi] = PixelBox(*boxes[i]);
        // Mirroring sends x to 1920 - x, so the new left edge comes from the old right edge.
        // Offset covers 260..460 at first and 1460..1660 in Arabic. The y range stays as it was.
        EXPECT_NEAR(lo.x, 1920 - leftToRight[i].second.x, 0.01f);
        EXPECT_NEAR(hi.x, 1920 - leftToRight[i].first.x, 0.01f);
        EXPECT_NEAR(lo.y, leftToRight[i].first.y, 0.01f);
        EXPECT_NEAR(hi.y, leftToRight[i].second.y, 0.01f);
    }
    // Going back must restore the first place, which shows that mirroring does not alter the
    // stored positions for good.
    ASSERT_TRUE(locale::Localization::SetLanguage("Japanese"));
    EXPECT_NEAR(PixelBox(offset).first.x, leftToRight[0].first.x, 0.01f) << "left to right again";
}

TEST_F(MirroredLayout, ThePointerAndTheKeysFindTheMirroredControl) {
    auto& left = Box("Left", {-600, 0});
    auto& recorder = left.AddComponent<uitest::Recorder>();
    left.AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
    ASSERT_TRUE(locale::Localization::SetLanguage("Hebrew"));
    // This is pixel x 360, the middle of the box before the switch; the box is now centred on x
    // 1560.
    ui::EventSystem::PointerDown(0, Pixel({-600, 0}));
    ui::EventSystem::PointerUp(0, Pixel({-600, 0}));
    EXPECT_EQ(recorder.downs, 0) << "nothing stands on the left any more";
    ui::EventSystem::PointerDown(0, Pixel({600, 0}));
    ui::EventSystem::PointerUp(0, Pixel({600, 0}));
    EXPECT_EQ(recorder.downs, 1);
    ui::EventSystem::KeyDown(ui::Key::Escape);
    ui::EventSystem::KeyUp(ui::Key::Escape);
    // The count goes from 1 to 2 because the shortcut's press reaches the same recorder as the
    // pointer's.
    EXPECT_EQ(recorder.downs, 2) << "the key presses it where it now stands";
}

TEST_F(MirroredLayout, ABarFillsFromTheOtherEnd) {
    auto& bar = Box("Bar", {0, 0}, {400, 100});  // pixels 760..1160
    auto& fill = *bar.GetComponent<ui::Image>();
    fill.fillAmount = 0.25f;
    struct Case {
        const char* language;
        int origin;
        float minX, maxX;
    };
    // A quarter of 400 is 100 pixels. Origin 0 means the left end in English but the right end in
    // Arabic, and origin 1 in Hebrew comes back to the left.
    for (const Case& c : {Case{"English", 0, 760, 860}, Case{"Arabic", 0, 1060, 1160},
                          Case{"Hebrew", 1, 760, 860}}) {
        SCOPED_TRACE(std::string(c.language) + " origin " + std::to_string(c.origin));
        ASSERT_TRUE(locale::Localization::SetLanguage(c.language));
        fill.fillOrigin = c.origin;
        const auto [lo, hi] = DrawnX(Drawn());
        EXPECT_NEAR(lo, c.minX, 0.01f);
        EXPECT_NEAR(hi, c.maxX, 0.01f);
    }
}

TEST_F(MirroredLayout, APointingPictureTurnsOverAndAPlainOneDoesNot) {
    // A picture whose shape fills only its left half (an arrow's head, say).
    auto head = std::make_shared<render::Sprite>("head");
    head->size = {100, 100};
    render::Shape half;
    half.kind = render::ShapeKind::Rect;
    // Centred on -25 and 50 wide, the shape covers -50..0 of a picture that spans -50..50.
    half.center = {-25, 0};
    half.size = {50, 100};
    head->shape.children.push_back(half);
    auto& arrow = Box("Arrow", {0, 0}, {100, 100});  // pixels 910..1010
    auto& image = *arrow.GetComponent<ui::Image>();
    image.sprite = head;
    ASSERT_TRUE(locale::Localization::SetLanguage("Arabic"));
    // The box is centred on the canvas, so mirroring leaves it at 910..1010 and a change in the
    // drawn range can only come from the picture turning over.
    EXPECT_NEAR(DrawnX(Drawn()).first, 910, 0.01f) << "a plain picture is drawn as it is";
    image.flipWhenMirrored = true;
    const auto [lo, hi] = DrawnX(Drawn());
    EXPECT_NEAR(lo, 960, 0.01f);
    EXPECT_NEAR(hi, 1010, 0.01f);
}

TEST_F(MirroredLayout, ATextLeansOnTheOtherSide) {
    // The object has a label and no image, and the draw list is expected to hold just this one
    // text.
    auto& box = engine::GameObject::Create("Text", canvas);
    box.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, {400, 100});
    auto& label = box.AddComponent<ui::Label>();
    label.SetTextKey("Hi");
    label.alignment = render::TextAlignment::UpperLeft;
    ASSERT_TRUE(locale::Localization::SetLanguage("Hebrew"));
    const render::DrawList list = Drawn();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].alignment, render::TextAlignment::UpperRight);
    EXPECT_EQ(list.texts[0].text, "Shalom");
}

TEST_F(MirroredLayout, AnElementOverTheStreetKeepsItsSideButWhatIsInsideItMirrors) {
    auto& tag = Box("Tag", {-500, 0}, {200, 100});
    tag.GetComponent<ui::RectTransform>()->followsReadingDirection = false;
    // The tag stays centred on pixel x 460 while the icon's offset turns from -60 to 60. Its
    // centre is then 520, and half its width of 40 puts the left edge at 500.
    auto& icon = Box("Icon", {-60, 0}, {40, 40}, &tag);
    ASSERT_TRUE(locale::Localization::SetLanguage("Arabic"));
    EXPECT_NEAR(PixelBox(tag).first.x, 360, 0.01f);   // 960 - 500 - 100, as before
    EXPECT_NEAR(PixelBox(icon).first.x, 500, 0.01f);  // inside the tag, on its right
}

}  // namespace
