// Labels that name a key of the localisation sheet: their text follows the language at
// once, formats keep their arguments, and a layout names the key instead of a text.
#include <nlohmann/json.hpp>

#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"
#include "platform/render/ContentError.h"
#include "platform/render/TemplateLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiComponents.h"
#include "support/FreshLaunch.h"

namespace {

using locale::Localization;
using nlohmann::json;

const char* kSheet =
    "Key,English,Arabic,Japanese\n"
    "Menu.Play,PLAY,العب,プレイ\n"
    "Store.Left,{0} left,المتبقي: {0},残り{0}\n"
    "Profile.Exp,{0}/{1},{0}/{1},{0}/{1}\n"
    "Bus.One,{0} bus,{0} حافلة,バス{0}台\n"
    "Bus.Two,{0} buses,{0} حافلتين,バス{0}台\n"
    "Bus.Few,{0} buses,{0} حافلات,バス{0}台\n"
    "Bus.Other,{0} buses,{0} حافلة,バス{0}台\n";

class LocalizedLabelTest : public testsupport::FreshLaunch {
protected:
    // The localisation is static and shared by all tests, so it is emptied before the sheet is
    // loaded. The components have to be registered before a layout that names the type "Label" is
    // turned into an object.
    void SetUp() override {
        FreshLaunch::SetUp();
        Localization::Reset();
        ASSERT_TRUE(Localization::LoadText(kSheet));
        ui::UiComponents::Register();
    }
    // Clears what the tests leave in static places, the language with its sheet and the registered
    // "Button" template, so that the next test does not start with them.
    void TearDown() override {
        Localization::Reset();
        engine::AssetRegistry::Clear();
        FreshLaunch::TearDown();
    }

    static ui::Label& NewLabel() {
        return engine::GameObject::Create("Label").AddComponent<ui::Label>();
    }
};

// No frame is stepped anywhere in this test: the texts must already be right when SetTextKey or
// SetLanguage returns. The argument 5 is kept by the label and put into each language's format in
// turn.
TEST_F(LocalizedLabelTest, AKeyedLabelFollowsEveryLanguageChangeAtOnce) {
    ui::Label& play = NewLabel();
    ui::Label& left = NewLabel();
    play.SetTextKey("Menu.Play");
    left.SetTextKeyFormatted("Store.Left", 5);
    EXPECT_EQ(play.text, "PLAY");
    EXPECT_EQ(left.text, "5 left");

    ASSERT_TRUE(Localization::SetLanguage("Arabic"));
    EXPECT_EQ(play.text, "العب");
    EXPECT_EQ(left.text, "المتبقي: 5");
    ASSERT_TRUE(Localization::SetLanguage("Japanese"));
    EXPECT_EQ(left.text, "残り5");

    // New arguments replace the old ones and stay through the next change.
    left.SetTextKeyFormatted("Store.Left", 4);
    Localization::SetLanguage("English");
    EXPECT_EQ(left.text, "4 left");
}

// The form of a counted word is chosen again for the new language: English says "buses" for
// every count above 1, Arabic has its own word for two and another for three to ten.
TEST_F(LocalizedLabelTest, ACountedLabelTakesTheFormOfItsCountInEachLanguage) {
    ui::Label& two = NewLabel();
    ui::Label& three = NewLabel();
    two.SetTextKeyCounted("Bus", 2);
    three.SetTextKeyCounted("Bus", 3);
    EXPECT_EQ(two.text, "2 buses");
    EXPECT_EQ(three.text, "3 buses");
    ASSERT_TRUE(Localization::SetLanguage("Arabic"));
    EXPECT_EQ(two.text, "2 حافلتين");
    EXPECT_EQ(three.text, "3 حافلات");
    ASSERT_TRUE(Localization::SetLanguage("Japanese"));
    EXPECT_EQ(three.text, "バス3台");
    // A plain key afterwards is no longer counted.
    three.SetTextKey("Menu.Play");
    EXPECT_EQ(three.text, "プレイ");
    EXPECT_FALSE(three.textCount());
}

// SetText has to drop the key along with the text. If the key stayed, the change to Arabic would
// format it again and overwrite "1234" with "300/425".
TEST_F(LocalizedLabelTest, APlainTextEndsTheLocalisation) {
    ui::Label& label = NewLabel();
    label.SetTextKeyFormatted("Profile.Exp", 300, 425);
    EXPECT_EQ(label.text, "300/425");
    label.SetText("1234");
    Localization::SetLanguage("Arabic");
    EXPECT_EQ(label.text, "1234");
    EXPECT_TRUE(label.textKey().empty());
}

// Both labels use the same key, and one of them is gone before the sheet is read again. Loading
// has to refresh the remaining label by itself, without a language change, and must not reach the
// destroyed one.
TEST_F(LocalizedLabelTest, ReadingTheSheetAgainRefreshesAndDestroyedLabelsAreLeftOut) {
    ui::Label& kept = NewLabel();
    kept.SetTextKey("Menu.Play");
    {
        engine::GameObject& gone = engine::GameObject::Create("Gone");
        gone.AddComponent<ui::Label>().SetTextKey("Menu.Play");
        engine::GameObject::Destroy(&gone);
        StepFrames(1);  // destroyed at the end of the frame
    }
    ASSERT_TRUE(
        Localization::LoadText("Key,English,Arabic,Japanese\nMenu.Play,START,ابدأ,スタート\n"));
    EXPECT_EQ(kept.text, "START");  // the destroyed label is not called (ASan would tell)
}

// The template carries the key, not a text, so the label made from it gets its text from the
// current language and follows later changes just like one whose key was set in code.
TEST_F(LocalizedLabelTest, ALayoutLabelNamesItsKeyAndMayNotAlsoHaveAText) {
    engine::AssetRegistry::Register<engine::ObjectTemplate>(
        "Button", render::TemplateLoader::Parse("Button", json::parse(R"({
            "components": [{"type": "Label", "textKey": "Menu.Play", "fontSize": 30}]})"),
                                                "layouts/test.json"));
    engine::GameObject& object = engine::GameObject::Instantiate(
        *engine::AssetRegistry::Find<engine::ObjectTemplate>("Button"));
    auto* label = object.GetComponent<ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "PLAY");
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(label->text, "プレイ");

    // A key and a fixed text would compete for the same label. The layout is refused while it is
    // being parsed, before any object is made from it.
    EXPECT_THROW(render::TemplateLoader::Parse("Both", json::parse(R"({
            "components": [{"type": "Label", "textKey": "Menu.Play", "text": "PLAY"}]})"),
                                               "layouts/test.json"),
                 render::ContentError);
}

}  // namespace
