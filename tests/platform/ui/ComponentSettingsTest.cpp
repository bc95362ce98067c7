// Every plain setting a template may give a component reaches the component, and a
// template that gives none leaves each at its default.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/ContentError.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TemplateLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiComponents.h"
#include "support/FreshLaunch.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using nlohmann::json;
using render::Color;

// The asset registry is reached through static calls and so is shared by the whole process. It is
// emptied on both sides of a test, so that no test sees assets another one left there.
class ComponentSettingsTest : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        engine::AssetRegistry::Clear();
        // The records below name component types from both the render and the ui side, so both
        // sets are registered before a test body parses its template.
        render::RenderComponents::Register();
        ui::UiComponents::Register();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the registry goes first, while what the base class set up is
        // still there.
        engine::AssetRegistry::Clear();
        FreshLaunch::TearDown();
    }

    // An object built from a template with this one component record.
    static GameObject& Built(const std::string& component) {
        // The record is pasted into the components list as text, so it has to be one complete JSON
        // object. Broken JSON raises the JSON library's own exception, not a ContentError. The
        // library keeps an object's members sorted by key, so the order in which a record writes
        // them makes no difference to the loader.
        const auto made = render::TemplateLoader::Parse(
            "Made", json::parse(R"({"components": [)" + component + "]}"), "templates/test.json");
        // The template is held only by the local variable, while the caller gets a reference to
        // the object made from it.
        return GameObject::Instantiate(*made);
    }
};

// The colour the records write as "#FF0080": FF is 255, 00 is 0 and 80 is 128. The records give no
// alpha, and the expected one is 255.
const Color kPink{255, 0, 128, 255};

// One component record and the check of what came of it. The check is a plain function pointer, so
// the lambdas below cannot capture anything; they can still use kPink because it lives at
// namespace scope.
struct SettingsCase {
    const char* name;
    const char* record;
    void (*check)(GameObject&);
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside the type. Without it
// a failing case would be shown as the raw bytes of the struct.
void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings in the GoogleTest base class through FreshLaunch, so only the
// parameter interface is added here. TestWithParam would bring in that base a second time.
class Settings : public ComponentSettingsTest,
                 public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(Settings, ReachTheComponent) {
    // The checks dereference what GetComponent returns without testing it, so the type a record
    // names and the type its check asks for must agree.
    GetParam().check(Built(GetParam().record));
}

// Each kind but Canvas comes as a pair: a record that sets values, and one with only the type, to
// show what stays when nothing is given. The case names become test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Settings,
    ::testing::Values(
        SettingsCase{"SpriteRenderer",
                     R"({"type": "SpriteRenderer", "color": "#FF0080", "flipX": true,
                         "flipY": true})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::SpriteRenderer>();
                         EXPECT_EQ(c.color, kPink);
                         EXPECT_TRUE(c.flipX);
                         EXPECT_TRUE(c.flipY);
                     }},
        SettingsCase{"SpriteRendererDefaults", R"({"type": "SpriteRenderer"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::SpriteRenderer>();
                         // Compared with a fresh Color, so this case follows whatever the type
                         // itself starts with.
                         EXPECT_EQ(c.color, Color{});
                         EXPECT_FALSE(c.flipX);
                         EXPECT_FALSE(c.flipY);
                     }},
        SettingsCase{"BoxCollider2D",
                     R"({"type": "BoxCollider2D", "size": [3, 2], "offset": [0.5, -1]})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::BoxCollider2D>();
                         // The extra parentheses are needed: the preprocessor would otherwise
                         // split the macro's arguments at the comma inside the braces.
                         EXPECT_EQ(c.size, (Vec2{3, 2}));
                         EXPECT_EQ(c.offset, (Vec2{0.5f, -1}));
                     }},
        SettingsCase{"BoxCollider2DDefaults", R"({"type": "BoxCollider2D"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::BoxCollider2D>();
                         // The size starts at one by one, unlike the offset, which equals an empty
                         // Vec2.
                         EXPECT_EQ(c.size, (Vec2{1, 1}));
                         EXPECT_EQ(c.offset, (Vec2{}));
                     }},
        SettingsCase{"OutlineHighlight",
                     R"({"type": "OutlineHighlight", "color": "#FF0080", "widthPixels": 9})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::OutlineHighlight>();
                         EXPECT_EQ(c.color, kPink);
                         EXPECT_EQ(c.widthPixels, 9);
                     }},
        SettingsCase{"OutlineHighlightDefaults", R"({"type": "OutlineHighlight"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<render::OutlineHighlight>();
                         // The defaults come from the component's own constants, so changing them
                         // there does not break this case.
                         EXPECT_EQ(c.color, render::OutlineHighlight::kDefaultColor);
                         EXPECT_EQ(c.widthPixels, render::OutlineHighlight::kDefaultWidth);
                     }},
        SettingsCase{"ParticleSystem",
                     R"({"type": "ParticleSystem", "duration": 2, "looping": false,
                         "playOnAwake": false, "startLifetime": [1, 3], "startSpeed": 4,
                         "startSize": [0.1, 0.2], "startRotation": [10, 20],
                         "emissionRate": 7, "burst": 5, "direction": 45, "spread": 12,
                         "shapeRadius": 0.5, "gravity": 9, "drag": 0.25,
                         "sizeOverLifetimeEnd": 2, "alphaOverLifetimeEnd": 0,
                         "maxParticles": 17, "worldSpace": false, "randomSeed": 3})",
                     [](GameObject& o) {
                         // A record lists all settings side by side, but the component keeps them
                         // in two places: most in main, the seed on the component itself.
                         const auto& c = *o.GetComponent<render::ParticleSystem>();
                         const render::ParticleSettings& m = c.main;
                         EXPECT_EQ(m.duration, 2);
                         EXPECT_FALSE(m.looping);
                         EXPECT_FALSE(m.playOnAwake);
                         // A range given as a list takes its first number as the minimum and its
                         // second as the maximum: [1, 3] becomes 1 to 3.
                         EXPECT_EQ(m.startLifetime.min, 1);
                         EXPECT_EQ(m.startLifetime.max, 3);
                         // A single number stands for a range without spread, so 4 has to arrive
                         // at both ends.
                         EXPECT_EQ(m.startSpeed.min, 4);
                         EXPECT_EQ(m.startSpeed.max, 4);
                         // 0.2 has no exact binary form, so the comparison allows for rounding.
                         // Values such as 0.5 and 0.25 are exact and can be compared with
                         // EXPECT_EQ.
                         EXPECT_FLOAT_EQ(m.startSize.max, 0.2f);
                         EXPECT_EQ(m.startRotation.min, 10);
                         EXPECT_EQ(m.emissionRate, 7);
                         EXPECT_EQ(m.burst, 5);
                         EXPECT_EQ(m.direction, 45);
                         EXPECT_EQ(m.spread, 12);
                         EXPECT_EQ(m.shapeRadius, 0.5f);
                         EXPECT_EQ(m.gravity, 9);
                         EXPECT_EQ(m.drag, 0.25f);
                         EXPECT_EQ(m.sizeOverLifetimeEnd, 2);
                         EXPECT_EQ(m.alphaOverLifetimeEnd, 0);
                         EXPECT_EQ(m.maxParticles, 17);
                         EXPECT_FALSE(m.worldSpace);
                         EXPECT_EQ(c.randomSeed, 3u);
                     }},
        SettingsCase{"ParticleSystemDefaults", R"({"type": "ParticleSystem"})",
                     [](GameObject& o) {
                         const render::ParticleSettings& m =
                             o.GetComponent<render::ParticleSystem>()->main;
                         // A settings object no template has touched gives the expected values, so
                         // new defaults in the struct need no change here. As a const without an
                         // initializer, it compiles only while the struct supplies its own initial
                         // values or a constructor.
                         const render::ParticleSettings defaults;
                         EXPECT_EQ(m.duration, defaults.duration);
                         EXPECT_EQ(m.startLifetime.min, defaults.startLifetime.min);
                         EXPECT_EQ(m.emissionRate, defaults.emissionRate);
                         EXPECT_EQ(m.maxParticles, defaults.maxParticles);
                         EXPECT_EQ(m.worldSpace, defaults.worldSpace);
                     }},
        SettingsCase{"Canvas", R"({"type": "Canvas", "sortingOrder": 4, "overrideSorting": true})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Canvas>();
                         EXPECT_EQ(c.sortingOrder, 4);
                         EXPECT_TRUE(c.overrideSorting);
                     }},
        SettingsCase{"Image",
                     R"({"type": "Image", "fillAmount": 0.25, "fillOrigin": 1,
                         "fillMethod": "vertical", "preserveAspect": true,
                         "flipWhenMirrored": true, "color": "#FF0080"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Image>();
                         EXPECT_EQ(c.fillAmount, 0.25f);
                         EXPECT_EQ(c.fillOrigin, 1);
                         // The record names the fill method as text, and the loader has to turn
                         // that into the enum value.
                         EXPECT_EQ(c.fillMethod, ui::Image::FillMethod::Vertical);
                         EXPECT_TRUE(c.preserveAspect);
                         EXPECT_TRUE(c.flipWhenMirrored);
                         EXPECT_EQ(c.color, kPink);
                         // The record does not mention this setting: an image starts as a raycast
                         // target, whereas the Label case below expects the opposite.
                         EXPECT_TRUE(c.raycastTarget);
                     }},
        SettingsCase{"ImageDefaults", R"({"type": "Image"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Image>();
                         EXPECT_EQ(c.fillAmount, 1);
                         EXPECT_EQ(c.fillOrigin, 0);
                         EXPECT_FALSE(c.preserveAspect);
                         EXPECT_FALSE(c.flipWhenMirrored);
                     }},
        SettingsCase{"Label",
                     R"({"type": "Label", "text": "Hi", "fontSize": 22, "bold": true,
                         "wrap": false, "alignment": "lowerRight"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Label>();
                         EXPECT_EQ(c.text, "Hi");
                         EXPECT_EQ(c.fontSize, 22);
                         EXPECT_TRUE(c.bold);
                         EXPECT_FALSE(c.wrap);
                         // The alignment is text in the record too, "lowerRight", and arrives as
                         // the enum that text layout uses.
                         EXPECT_EQ(c.alignment, render::TextAlignment::LowerRight);
                         EXPECT_FALSE(c.raycastTarget);
                     }},
        SettingsCase{"LabelDefaults", R"({"type": "Label"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Label>();
                         // These defaults are written out as numbers, here and for the dropdown,
                         // so a change in the component has to be repeated in the test.
                         EXPECT_EQ(c.fontSize, 40);
                         EXPECT_FALSE(c.bold);
                         EXPECT_TRUE(c.wrap);
                     }},
        SettingsCase{"Dropdown",
                     R"({"type": "Dropdown", "options": ["a", "b", "c"], "value": 2,
                         "columns": 3, "itemHeight": 50, "itemFontSize": 20})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Dropdown>();
                         // Checks the length and the order of the list as well as its texts. The
                         // parentheses again keep the commas from splitting the macro's arguments.
                         EXPECT_EQ(c.options, (std::vector<std::string>{"a", "b", "c"}));
                         EXPECT_EQ(c.value(), 2);
                         EXPECT_EQ(c.columns, 3);
                         EXPECT_EQ(c.itemHeight, 50);
                         EXPECT_EQ(c.itemFontSize, 20);
                     }},
        SettingsCase{"DropdownDefaults", R"({"type": "Dropdown"})",
                     [](GameObject& o) {
                         const auto& c = *o.GetComponent<ui::Dropdown>();
                         EXPECT_EQ(c.columns, 1);
                         EXPECT_EQ(c.itemHeight, 64);
                         EXPECT_EQ(c.itemFontSize, 34);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// A record that must be refused. The message is only a part of the expected error text, and it
// includes the quotes around the member's name.
struct ListErrorCase {
    const char* name;
    const char* record;
    const char* message;
};
void PrintTo(const ListErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ListErrors : public ComponentSettingsTest,
                   public ::testing::WithParamInterface<ListErrorCase> {};

// A list of the wrong kind stops the template with the member named, when the content loads.
TEST_P(ListErrors, NameTheMemberAndWhatItMustHold) {
    // Stays as it is when nothing is thrown. It contains none of the expected messages, so a
    // record that loads without complaint fails the test and prints this text.
    std::string error = "no error";
    try {
        // The object is not needed, only the exception. Any other exception type passes this
        // handler by, and GoogleTest reports it as a failure.
        Built(GetParam().record);
    } catch (const render::ContentError& e) {
        error = e.what();
    }
    // Searches for the message instead of comparing the whole text, so the error can say more
    // around it.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// In "NotTexts" the first entry is a proper key and only the second, 2, is wrong, so looking at
// the first entry alone would not catch it. "NotAList" shows that a lone text is not taken as a
// list of one, and the last case covers a single setting of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListErrors,
    ::testing::Values(ListErrorCase{"NotAList", R"({"type": "Dropdown", "options": "a"})",
                                    "\"options\" must be a list of texts"},
                      ListErrorCase{"NotTexts", R"({"type": "Dropdown", "optionKeys": ["a", 2]})",
                                    "\"optionKeys\" must be a list of keys"},
                      ListErrorCase{"WrongKindOfSetting",
                                    R"({"type": "Canvas", "sortingOrder": "front"})",
                                    "\"sortingOrder\" must be a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
