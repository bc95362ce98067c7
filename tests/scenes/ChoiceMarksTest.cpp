// What is chosen shows on the level and character screens: the chapter tab of the page shown,
// the chosen hero's card and the open customisation tab carry the mark, the others not; and
// every card that is not owned yet says what it costs or the level it needs.
#include <string>
#include <vector>

#include "ChooseScreenFixture.h"
#include "core/content/Content.h"
#include "menus/EditCharacterController.h"
#include "platform/render/Sprite.h"

namespace {

struct MarkCase {
    const char* name;
    const char* scene;
    std::vector<const char*> clicks;
    std::vector<const char*> choices;  // each choice's mark, the marked one named by `marked`
    int marked;
};

const std::vector<const char*> kChapterTabs = {
    "ChapterTabs/Tab1/Selected", "ChapterTabs/Tab2/Selected", "ChapterTabs/Tab3/Selected",
    "ChapterTabs/Tab4/Selected", "ChapterTabs/Tab5/Selected"};
const std::vector<const char*> kHeroCards = {
    "ChoosePanel/Pages/Page0/Card0/Selected", "ChoosePanel/Pages/Page0/Card1/Selected",
    "ChoosePanel/Pages/Page0/Card2/Selected", "ChoosePanel/Pages/Page0/Card3/Selected"};
const std::vector<const char*> kEditTabs = {
    "EditPanel/Tabs/Tab0/Selected", "EditPanel/Tabs/Tab1/Selected", "EditPanel/Tabs/Tab2/Selected",
    "EditPanel/Tabs/Tab3/Selected"};

const MarkCase kMarks[] = {
    {"TheFirstChapterTabAtTheStart", "ChooseLevelsScene", {}, kChapterTabs, 0},
    {"TheTabOfTheChapterShown", "ChooseLevelsScene", {"ChapterTabs/Tab3"}, kChapterTabs, 2},
    {"TheStoredHeroAtTheStart", "ChooseCharacterScene", {}, kHeroCards, 0},
    {"TheHeroJustChosen",
     "ChooseCharacterScene",
     {"ChoosePanel/Pages/Page0/Card1/Card"},
     kHeroCards,
     1},
    {"TheOutfitsTabWhenCustomisingStarts",
     "ChooseCharacterScene",
     {"ChoosePanel/Customise"},
     kEditTabs,
     0},
    {"TheCustomisationTabOpened",
     "ChooseCharacterScene",
     {"ChoosePanel/Customise", "EditPanel/Tabs/Tab2"},
     kEditTabs,
     2},
};

class ChoiceMarksTest : public ChooseScreenTest, public ::testing::WithParamInterface<MarkCase> {};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(ChoiceMarksTest, OnlyTheChosenOneIsMarked) {
    const MarkCase& c = GetParam();
    Open(c.scene);
    for (const char* path : c.clicks) {
        ASSERT_TRUE(Click(path)) << path;
        Step();
    }
    for (std::size_t i = 0; i < c.choices.size(); ++i)
        EXPECT_EQ(Shown(c.choices[i]), static_cast<int>(i) == c.marked) << c.choices[i];
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoiceMarksTest, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

class PriceTagsTest : public ChooseScreenTest {
protected:
    // Hidden tabs and pages are shown to read the tags on them.
    static void ShowWithItsPage(const std::string& card) {
        for (engine::GameObject* o = Object(card).parent(); o && o->name() != "EditPanel";
             o = o->parent())
            o->SetActive(true);
    }
    static std::string Tag(const std::string& card) {
        const std::string tag = card + "/Price";
        if (!Shown(tag)) return "none";
        if (Shown(tag + "/NeedsLevel")) return Text(tag + "/NeedsLevel");
        EXPECT_TRUE(Shown(tag + "/Cost")) << card;
        return Text(tag + "/Cost/Amount") + " coins";
    }
};

// A level-2 player with 500 coins: what is owned has no tag, what needs a higher level says
// which, the rest its price; a card bought loses its tag at once.
TEST_F(PriceTagsTest, LockedCardsSayTheirPriceOrTheLevelTheyNeed) {
    GameManager::SetPlayerLevel(2);
    GameManager::SetPlayerCoins(500);
    Open("ChooseCharacterScene");
    ASSERT_TRUE(Click("ChoosePanel/Customise"));
    Step();
    const std::string tabs = "EditPanel/TabPages/";
    struct Case {
        std::string card;
        const char* tag;
    };
    const Case cases[] = {
        {tabs + "Outfits/Outfit0", "none"},  // Lily's first outfit is hers from the start
        {tabs + "Outfits/Outfit1", "120 coins"},
        {tabs + "Outfits/Outfit2", "LEVEL 4"},
        {tabs + "Farts/Pages/Page0/Fart0", "none"},
        {tabs + "Farts/Pages/Page0/Fart1", "60 coins"},
        {tabs + "Farts/Pages/Page0/Fart2", "120 coins"},
        {tabs + "Farts/Pages/Page0/Fart3", "LEVEL 3"},
        {tabs + "Farts/Pages/Page1/Fart7", "LEVEL 7"},
        {tabs + "StealthFarts/Pages/Page0/StealthFart1", "100 coins"},
        {tabs + "StealthFarts/Pages/Page1/StealthFart5", "LEVEL 9"},
        {tabs + "Items/Pages/Page0/Item1", "180 coins"},
        {tabs + "Items/Pages/Page0/Item2", "LEVEL 3"},
    };
    for (const Case& c : cases) {
        ShowWithItsPage(c.card);
        EXPECT_EQ(Tag(c.card), c.tag) << c.card;
    }

    ASSERT_TRUE(Click("EditPanel/Tabs/Tab1"));  // the fart effects alone, their first page
    ASSERT_TRUE(Click(tabs + "Farts/PagePrevious"));
    ASSERT_TRUE(Click(tabs + "Farts/Pages/Page0/Fart1"));
    ASSERT_TRUE(Click("Dialog/Body/Yes"));
    Step();
    EXPECT_EQ(GameManager::PlayerCoins(), 440);
    EXPECT_EQ(Tag(tabs + "Farts/Pages/Page0/Fart1"), "none") << "bought: no price any more";
}

// A player tells the effects apart by their cards: no two cards of a list draw the same.
TEST_F(ChooseScreenTest, NoTwoEffectOrItemCardsOfAListLookAlike) {
    const auto same = [](const render::Sprite& a, const render::Sprite& b) {
        const render::Mesh& x = a.MeshFor({1, 1});
        const render::Mesh& y = b.MeshFor({1, 1});
        if (x.vertices.size() != y.vertices.size() || x.indices != y.indices) return false;
        for (std::size_t i = 0; i < x.vertices.size(); ++i) {
            const auto& p = x.vertices[i];
            const auto& q = y.vertices[i];
            if (p.position.x != q.position.x || p.position.y != q.position.y ||
                !(p.color == q.color))
                return false;
        }
        return true;
    };
    const auto check = [&](const char* list, const auto& catalogue) {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            for (std::size_t j = i + 1; j < catalogue.size(); ++j) {
                ASSERT_NE(catalogue[i]->image, nullptr);
                EXPECT_FALSE(same(*catalogue[i]->image, *catalogue[j]->image))
                    << list << " " << i + 1 << " and " << j + 1 << " share a picture";
            }
        }
    };
    check("fart effects", Content::Get().fartEffects);
    check("stealth-fart effects", Content::Get().stealthFartEffects);
    check("special items", Content::Get().specialItems);
}

}  // namespace
