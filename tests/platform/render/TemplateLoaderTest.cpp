// Content to assets: sprites (also ones built from others), templates with children,
// nested templates and components, and the errors that name the place of a mistake.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/ComponentFactory.h"
#include "platform/render/ContentError.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/SpriteLoader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TemplateContent.h"
#include "platform/render/TemplateLoader.h"
#include "support/FreshLaunch.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Gives each test an empty asset registry with the render components registered. The registry is
// shared by the whole process, so it is cleared on both sides of a test: names such as "Wheel" or
// "walker" would otherwise carry over into the next one.
class Templates : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        engine::AssetRegistry::Clear();
        // Templates name their components by type, such as "SpriteRenderer", so the types have to
        // be known before a test parses one.
        render::RenderComponents::Register();
    }
    void TearDown() override {
        engine::AssetRegistry::Clear();
        FreshLaunch::TearDown();
    }

    // Adds the whole text before registering anything, which is what lets a sprite use one that
    // comes later. Returns how many sprites were registered; broken ones are not counted.
    static int LoadSprites(const char* text) {
        render::SpriteLoader loader;
        loader.Add(json::parse(text), "sprites/test.json");
        return loader.RegisterAll();
    }

    // Returns the message of the refused template. A template that parses gives "no error", which
    // contains none of the expected messages, so a mistake that goes unnoticed fails its case.
    static std::string TemplateError(const char* text) {
        try {
            render::TemplateLoader::Parse("Broken", json::parse(text), "templates/test.json");
        } catch (const render::ContentError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Templates, SpritesMayUseSpritesDefinedLaterAndMeasureThemselves) {
    EXPECT_EQ(LoadSprites(R"({
        "car": {"shapes": [{"type": "rect", "size": [2, 1]},
                           {"type": "sprite", "sprite": "wheel", "position": [0.5, -0.5]}]},
        "wheel": {"shapes": [{"type": "circle", "radius": 0.25}]}})"),
              2);
    auto car = engine::AssetRegistry::Find<render::Sprite>("car");
    ASSERT_TRUE(car);
    // The body spans -0.5 to 0.5 in y, and the wheel, centred at -0.5 with radius 0.25, reaches
    // down to -0.75. The height is therefore 0.5 + 0.75 = 1.25. The pivot is the origin's place as
    // a share of that height from the bottom: 0.75 / 1.25 = 0.6. The tolerances leave room for the
    // measured edge.
    EXPECT_NEAR(car->size.x, 2.0f, 0.05f);
    EXPECT_NEAR(car->size.y, 1.25f, 0.05f);  // the wheel hangs below the body
    EXPECT_NEAR(car->pivot.y, 0.6f, 0.03f);
}

TEST_F(Templates, BrokenSpritesAreLoggedAndTheRestLoads) {
    // Only "good" may count. The other three each fail in a way of their own: a misspelt member, a
    // sprite that uses itself, which must end in an error and not in endless recursion, and a
    // shape type that does not exist.
    EXPECT_EQ(LoadSprites(R"({
        "good": {"shapes": [{"type": "circle"}]},
        "typo": {"shapes": [{"type": "circle", "radus": 2}]},
        "loop": {"shapes": [{"type": "sprite", "sprite": "loop"}]},
        "kind": {"shapes": [{"type": "hexagon"}]}})"),
              1);
    EXPECT_TRUE(engine::Log::Contains(
        "sprites/test.json: sprite \"typo\" shape 0: unknown member \"radus\""));
    EXPECT_TRUE(engine::Log::Contains("sprite \"loop\" contains itself"));
    EXPECT_TRUE(engine::Log::Contains("unknown shape type \"hexagon\""));
}

TEST_F(Templates, BuildChildrenComponentsAndNestedTemplates) {
    // The sprite has to be registered before the template that uses it is parsed, because parsing
    // refuses a sprite name that is not defined.
    LoadSprites(R"({"box": {"size": [1, 1], "shapes": [{"type": "rect"}]}})");
    engine::AssetRegistry::Register<engine::ObjectTemplate>(
        "Wheel", render::TemplateLoader::Parse("Wheel", json::parse(R"({
            "components": [{"type": "SpriteRenderer", "sprite": "box", "sortingOrder": 2}]})"),
                                               "t.json"));
    // The children cover three forms: a plain child, one that starts switched off, and one built
    // from the "Wheel" template with a name, position and scale of its own.
    auto taxi = render::TemplateLoader::Parse("Taxi", json::parse(R"({
        "scale": 2,
        "components": [{"type": "BoxCollider2D", "size": [4, 1.5]}],
        "children": [{"name": "FartPoint", "position": [-1.2, 0.1]},
                     {"name": "Hidden", "active": false},
                     {"template": "Wheel", "name": "WheelBack", "position": [-1, -0.6], "scale": 0.5}]})"),
                                              "t.json");
    auto& taxiObject = engine::GameObject::Instantiate(*taxi, {3, 4, 0});
    EXPECT_EQ(taxiObject.name(), "Taxi");
    EXPECT_EQ(taxiObject.transform.localPosition, engine::Vec3(3, 4, 0));
    EXPECT_EQ(taxiObject.transform.localScale.x, 2);
    ASSERT_TRUE(taxiObject.GetComponent<render::BoxCollider2D>());
    EXPECT_EQ(taxiObject.GetComponent<render::BoxCollider2D>()->size, (engine::Vec2{4, 1.5f}));
    ASSERT_TRUE(taxiObject.Find("FartPoint"));
    // The child's offset is scaled by its parent: -1.2 * 2 = -2.4, added to the taxi's x of 3.
    EXPECT_NEAR(taxiObject.Find("FartPoint")->transform.position().x, 3 - 2.4f, 1e-5);
    // Find must also return children that are switched off, or this line would read through a null
    // pointer.
    EXPECT_FALSE(taxiObject.Find("Hidden")->activeSelf());
    engine::GameObject* wheel = taxiObject.Find("WheelBack");
    ASSERT_TRUE(wheel);
    // This is the local scale from the child's entry; the taxi's scale of 2 is not multiplied into
    // it.
    EXPECT_EQ(wheel->transform.localScale.x, 0.5f);
    ASSERT_TRUE(wheel->GetComponent<render::SpriteRenderer>());
    EXPECT_EQ(wheel->GetComponent<render::SpriteRenderer>()->sortingOrder, 2);
}

struct ErrorCase {
    const char* name;
    const char* record;
    const char* message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class TemplateErrors : public Templates, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrors, NameThePlaceAndTheMistake) {
    // Looks for the expected text anywhere in the message, so a case can give just the part that
    // matters to it. The record is parsed again for the failure output only.
    EXPECT_NE(TemplateError(GetParam().record).find(GetParam().message), std::string::npos)
        << TemplateError(GetParam().record);
}

// The first case spells out the full place: file, template and component number. The last one
// shows that a mistake in a child is placed by the child's name after a slash. An unknown sprite
// or sorting layer is already refused while parsing, before any object is made.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        ErrorCase{"UnknownComponent", R"({"components": [{"type": "Jetpack"}]})",
                  "templates/test.json: template \"Broken\" component 0: unknown component type "
                  "\"Jetpack\""},
        ErrorCase{"UnknownMember", R"({"components": [{"type": "BoxCollider2D", "sise": [1, 1]}]})",
                  "BoxCollider2D: unknown member \"sise\""},
        ErrorCase{"WrongType",
                  R"({"components": [{"type": "SpriteRenderer", "sortingOrder": "front"}]})",
                  "\"sortingOrder\" must be a whole number"},
        ErrorCase{"UnknownLayer",
                  R"({"components": [{"type": "SpriteRenderer", "sortingLayer": "Sky"}]})",
                  "unknown sorting layer \"Sky\""},
        ErrorCase{"MissingSprite",
                  R"({"components": [{"type": "SpriteRenderer", "sprite": "nothing"}]})",
                  "sprite \"nothing\" is not defined"},
        ErrorCase{"ChildTypo", R"({"children": [{"name": "Door", "positon": [1, 1]}]})",
                  "template \"Broken\"/Door: unknown member \"positon\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike an undefined sprite, an undefined nested template does not make Parse throw. The child is
// still made, and as its entry has no name it takes the name of the template it asked for.
TEST_F(Templates, AMissingNestedTemplateLeavesAnEmptyChildAndALogLine) {
    auto t = render::TemplateLoader::Parse(
        "Street", json::parse(R"({"children": [{"template": "Nowhere"}]})"), "t.json");
    auto& street = engine::GameObject::Instantiate(*t);
    EXPECT_TRUE(street.Find("Nowhere"));
    EXPECT_TRUE(
        engine::Log::Contains("Template \"Nowhere\" is not defined", engine::LogLevel::Error));
}

TEST_F(Templates, SkeletonsCheckTheirBonesAndAnimations) {
    LoadSprites(R"({"part": {"shapes": [{"type": "rect"}]}})");
    // Each key starts with its time, followed by the values: one angle for "rotate", x and y for
    // "translate", and optionally an easing name. The last key of "idle" is at 1, which gives the
    // duration of 1 checked below.
    auto data = render::SkeletonLoader::Parse("walker", json::parse(R"({
        "defaultAnimation": "idle",
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [0.5, 1]}],
        "slots": [{"name": "arm", "bone": "arm", "sprite": "part"}],
        "animations": {"idle": {"bones": {"arm": {"rotate": [[0, 0], [0.5, 10, "smooth"], [1, 0]]}}},
                       "react": {"playTimes": 1, "bones": {"arm": {"translate": [[0, 0, 0], [0.4, 0, 1]]}}}}})"),
                                              "skeletons/test.json");
    EXPECT_EQ(data->animations.size(), 2u);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1.0f);
    EXPECT_EQ(data->FindAnimation("react")->playTimes, 1);
    // Refused because the animation moves a bone "leg" that is not in the list of bones.
    EXPECT_THROW(render::SkeletonLoader::Parse("bad", json::parse(R"({"bones": [{"name": "root"}],
        "animations": {"idle": {"bones": {"leg": {"rotate": [[0, 1]]}}}}})"),
                                               "s.json"),
                 render::ContentError);
    // Refused because the key times run backwards, from 1 to 0. Keys have to be in order of time.
    EXPECT_THROW(render::SkeletonLoader::Parse("bad", json::parse(R"({"bones": [{"name": "root"}],
        "animations": {"idle": {"bones": {"root": {"rotate": [[1, 1], [0, 2]]}}}}})"),
                                               "s.json"),
                 render::ContentError);

    // The component finds its skeleton by this name, so the data is registered before the template
    // that mentions "walker" is parsed.
    engine::AssetRegistry::Register<render::SkeletonData>("walker", data);
    auto t = render::TemplateLoader::Parse("Dog", json::parse(R"({
        "components": [{"type": "SkeletonAnimation", "skeleton": "walker", "sortingLayer": "Characters"}]})"),
                                           "t.json");
    auto& dog = engine::GameObject::Instantiate(*t);
    auto* skeleton = dog.GetComponentInChildren<render::SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->sortingLayerName, "Characters");
    EXPECT_EQ(skeleton->animation().lastAnimationName(), "idle")
        << "the default animation plays at once";
}

}  // namespace

namespace {

// A template file nested thousands of levels deep is one error line and is skipped; the
// other files of the folder still load.
TEST_F(Templates, AFileNestedFarTooDeepIsOneErrorAndTheRestLoads) {
    testsupport::TempFolder content;
    std::filesystem::create_directories(content / "templates");
    // Each stream is a temporary that is destroyed at the end of its statement, which flushes and
    // closes the file before Load reads the folder. The 70000 brackets go far past the limit of
    // 100 levels; a reader that called itself once per level could run out of stack here.
    std::ofstream(content / "templates" / "deep.json")
        << R"({"Deep":{"children":)" << std::string(70000, '[') << std::string(70000, ']') << "}}";
    std::ofstream(content / "templates" / "fine.json") << R"({"Fine":{}})";
    // Dropped so that the error found below can only come from this Load.
    engine::Log::ClearCapture();

    const auto summary = render::TemplateContent::Load(content.Path());

    // The refused file counts as an error and not as a template, so each total is 1.
    EXPECT_EQ(summary.errors, 1);
    EXPECT_EQ(summary.templates, 1);
    EXPECT_TRUE(engine::Log::Contains("templates/deep.json: nested deeper than 100 levels",
                                      engine::LogLevel::Error));
}

}  // namespace

// The game's start builds each sprite and template when it is first asked for: the same
// assets as reading everything at once, and a broken one is found (and logged) at its
// first use instead of at start-up.
TEST_F(Templates, OnDemandSpritesAreBuiltAtFirstUseOnceAndAsTheyWouldBeAtOnce) {
    auto loader = std::make_shared<render::SpriteLoader>();
    loader->Add(json::parse(R"({
        "car": {"shapes": [{"type": "rect", "size": [2, 1]},
                           {"type": "sprite", "sprite": "wheel", "position": [0.5, -0.5]}]},
        "wheel": {"shapes": [{"type": "circle", "radius": 0.25}]},
        "broken": {"shapes": [{"type": "sprite", "sprite": "nowhere"}]}})"),
                "sprites/test.json");
    // All three are counted, "broken" included, because no sprite has been built yet. RegisterAll,
    // in contrast, leaves broken ones out of its count.
    EXPECT_EQ(render::SpriteLoader::RegisterOnDemand(loader), 3);
    EXPECT_EQ(engine::AssetRegistry::Names<render::Sprite>(),
              (std::vector<std::string>{"broken", "car", "wheel"}));
    EXPECT_TRUE(engine::Log::Captured().empty()) << "nothing is read before it is asked for";
    // Building the car also needs the wheel, which has not been asked for by itself. The size must
    // match the one RegisterAll gives: 2 wide and 1.25 high.
    auto car = engine::AssetRegistry::Find<render::Sprite>("car");
    ASSERT_TRUE(car);
    EXPECT_NEAR(car->size.x, 2.0f, 0.05f);
    EXPECT_NEAR(car->size.y, 1.25f, 0.05f);
    // Compares the pointers, so a second sprite with equal contents would fail.
    EXPECT_EQ(engine::AssetRegistry::Find<render::Sprite>("car"), car) << "built once";
    EXPECT_TRUE(engine::AssetRegistry::Has<render::Sprite>("wheel"));
    // The first request finds that "nowhere" does not exist, logs it and returns null. From then
    // on the name no longer counts as present, although it was listed before, and asking with Has
    // adds no second log line.
    EXPECT_FALSE(engine::AssetRegistry::Find<render::Sprite>("broken"));
    EXPECT_TRUE(engine::Log::Contains("nowhere", engine::LogLevel::Error));
    EXPECT_FALSE(engine::AssetRegistry::Has<render::Sprite>("broken"));
    EXPECT_EQ(engine::Log::Count("nowhere"), 1u) << "a broken sprite says so once";
}

TEST_F(Templates, AnOnDemandTemplateReadsItsRecordWhenFirstBuilt) {
    const auto good = render::TemplateLoader::ParseOnDemand(
        "Box",
        render::ContentRecord(
            json::parse(R"({"children": [{"name": "Lid", "position": [0, 1]}]})")),
        "templates/test.json");
    // The record is an object, but its "children" is a number. ParseOnDemand must accept it, since
    // the contents are looked at only by Build.
    const auto broken = render::TemplateLoader::ParseOnDemand(
        "Broken", render::ContentRecord(json::parse(R"({"children": 3})")), "templates/test.json");
    ASSERT_TRUE(good && broken);
    // Builds twice because the first build reads the record and the second runs after it has been
    // read. Both must give a root with its own "Lid" at the same place.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& root = engine::GameObject::Create("Box");
        good->Build(root);
        ASSERT_NE(root.Find("Lid"), nullptr);
        EXPECT_EQ(root.Find("Lid")->transform.localPosition.y, 1);
    }
    engine::GameObject& other = engine::GameObject::Create("Broken");
    try {
        // The mistake reaches the caller as a ContentError, where an on-demand sprite logs it and
        // returns null. The message still names the file and template given to ParseOnDemand.
        broken->Build(other);
        ADD_FAILURE() << "a broken record fails its first build";
    } catch (const render::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/test.json: template \"Broken\""),
                  std::string::npos)
            << e.what();
    }
}
