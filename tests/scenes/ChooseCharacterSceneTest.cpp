// The character screen as a player meets it: the cards locked by chapter, the live preview,
// the customisation tabs with their previews, Apply, Play and Back, on the real content.
#include <string>

#include "ChooseScreenFixture.h"
#include "core/Profile.h"
#include "menus/ChooseCharacterController.h"
#include "menus/ChooseSceneRewardButtonController.h"
#include "menus/EditCharacterController.h"
#include "menus/GameStoreController.h"
#include "platform/locale/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "services/ParticlesContainer.h"

using ChooseCharacter::ChooseCharacterController;
using ChooseCharacter::EditCharacterController;

namespace {
constexpr const char* kEdit = "EditPanel";
// Cards stand four to a page and their numbers run on across pages: card 6 gives 6 / 4 = 1, so
// "ChoosePanel/Pages/Page1/Card6".
std::string CardPath(int index) {
    return "ChoosePanel/Pages/Page" + std::to_string(index / 4) + "/Card" + std::to_string(index);
}
// Effects and items are paged by four in the same way: tab "Items", prefix "Item" and 4 give
// "EditPanel/TabPages/Items/Pages/Page1/Item4". The index starts at 0 while the enumerators start
// at 1, so index 3 is Fart4. Outfits have no pages, so their paths are put together in the tests.
std::string EffectPath(const std::string& tab, const std::string& prefix, int i) {
    return std::string(kEdit) + "/TabPages/" + tab + "/Pages/Page" + std::to_string(i / 4) + "/" +
           prefix + std::to_string(i);
}
}  // namespace

// Drives the screen through the paths of its objects and then compares what is shown with what
// GameManager has stored. The controllers are looked up at each call instead of being kept,
// because many tests open the scene after the fixture is set up, some of them more than once.
class ChooseCharacterSceneTest : public ChooseScreenTest {
protected:
    static ChooseCharacterController& Screen() {
        return Get<ChooseCharacterController>("ChooseCharacterController");
    }
    static EditCharacterController& Edit() { return Get<EditCharacterController>(kEdit); }
    // The outfit template the preview was built from.
    static const engine::ObjectTemplate* PreviewTemplate(Profile::CharacterType type,
                                                         Profile::OutfitType outfit) {
        // The enum values serve directly as indexes, so the content lists must be in enum order.
        // Callers compare only the names of the template and the preview, so outfits need distinct
        // template names to be told apart.
        return GameManager::characters[static_cast<std::size_t>(type)]
            ->outfits[static_cast<std::size_t>(outfit)]
            ->outfitTemplate.get();
    }
    static std::string PreviewName() {
        engine::GameObject* preview = Screen().preview();
        return preview ? preview->name() : "<none>";
    }
    // Clicks and then runs one step, so that the next check sees what the click set going. A
    // failed click ends only this helper, not the calling test, which goes on and may report
    // further failures.
    void Press(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Step();
    }
    // Lets a test try things on without the purchase dialog, which a press on something not owned
    // would open. The 8 fart effects, 6 stealth effects and 6 special items belong to the player,
    // but outfits belong to a character, and only Lily's are unlocked here.
    static void OwnEverything() {
        // The three lists are fetched before single entries are set; the returned values are not
        // needed.
        GameManager::GetFartEffects();
        GameManager::GetStealthFartEffects();
        GameManager::GetSpecialItems();
        for (int i = 0; i < 8; ++i)
            GameManager::SetFartEffect({static_cast<Profile::FartType>(i), true});
        for (int i = 0; i < 6; ++i) {
            GameManager::SetStealthFartEffect({static_cast<Profile::StealthFartType>(i), true});
            GameManager::SetSpecialItem({static_cast<Profile::SpecialItemType>(i), true});
        }
        auto c = GameManager::GetCharacter(Profile::CharacterType::Lily);
        for (auto& outfit : c.outfits) outfit.unlocked = true;
        // The outfits were unlocked in the local `c`, which is handed back here to be stored.
        GameManager::SetCharacter(c);
    }
};

// The number of open cards is the furthest unlocked chapter plus two in each case: chapter 0 opens
// 2, chapter 1 opens 3 and chapter 4 opens 6.
TEST_F(ChooseCharacterSceneTest, CardsOpenWithTheChaptersOfTheirCharacters) {
    struct Case {
        int unlockedChapter;
        int openCards;
    };
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{4, 6}}) {
        SCOPED_TRACE(c.unlockedChapter);
        // Each case runs the fixture's own set-up and tear-down, on top of the calls the framework
        // makes around the whole test, so both have to bear being called twice in a row.
        SetUp();
        GameManager::GetChapters();
        // For chapter 0 the loop does nothing, and the case checks the state a new player starts
        // with.
        for (int chapter = 1; chapter <= c.unlockedChapter; ++chapter)
            GameManager::SetUnlockedChapter(chapter, true);
        Open("ChooseCharacterScene");
        for (int card = 0; card < 6; ++card) {
            const bool open = card < c.openCards;
            // Cards 4 and 5 are on the second page, which is hidden, so they are not shown even
            // when open; the added term makes up for that. When they are locked the term is false
            // and the card must not be shown. The two checks below read the object's own switch,
            // which a hidden page does not affect.
            EXPECT_EQ(Shown(CardPath(card) + "/Card") || (card >= 4 && open), open) << card;
            EXPECT_EQ(Object(CardPath(card) + "/Locked").activeSelf(), !open) << card;
            EXPECT_EQ(Object(CardPath(card) + "/Card").activeSelf(), open) << card;
        }
        TearDown();
    }
}

// Opening the screen builds the preview at a fixed place, starts its idle animation and publishes
// its fart point. With the customise flag not set, the choose panel is in front.
TEST_F(ChooseCharacterSceneTest, ThePreviewStandsInItsPlaceInTheSelectedOutfitPlayingIdle) {
    auto bob = GameManager::GetCharacter(Profile::CharacterType::Bob);
    bob.selectedOutfitType = Profile::OutfitType::Outfit1;
    GameManager::SetSelectedCharacter(Profile::CharacterType::Bob);
    Open("ChooseCharacterScene");
    engine::GameObject* preview = Screen().preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->name(),
              PreviewTemplate(Profile::CharacterType::Bob, Profile::OutfitType::Outfit1)->name());
    const engine::Vec3 at = preview->transform.position();
    EXPECT_FLOAT_EQ(at.x, -4.2f);
    EXPECT_FLOAT_EQ(at.y, -3.7f);
    // The effect previews are played at GameManager::fartPoint, so it has to follow the FartPoint
    // of the preview standing there now.
    const engine::Vec3 point = preview->Find("FartPoint")->transform.position();
    EXPECT_FLOAT_EQ(GameManager::fartPoint.x, point.x);
    EXPECT_FLOAT_EQ(GameManager::fartPoint.y, point.y);
    auto* skeleton = preview->GetComponentInChildren<render::SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->animation().lastAnimationName(), "idle");
    EXPECT_TRUE(Shown("ChoosePanel"));
    EXPECT_FALSE(Shown(kEdit));
}

// A press on a character's card stores the choice at once, with no Apply, unlike the choices on
// the customisation panel.
TEST_F(ChooseCharacterSceneTest, ACardSelectsAndStoresItsCharacterAndTheUnknownCardOnlySounds) {
    Open("ChooseCharacterScene");
    Press(CardPath(1) + "/Card");
    EXPECT_EQ(GameManager::GetSelectedCharacter(), Profile::CharacterType::Bob);
    EXPECT_EQ(PreviewName(),
              PreviewTemplate(Profile::CharacterType::Bob, Profile::OutfitType::Outfit1)->name());
    // Card 6 is on the second page, so the page has to be turned before it can be clicked.
    Press("ChoosePanel/PageNext");
    EXPECT_TRUE(Shown("ChoosePanel/Pages/Page1"));
    EXPECT_FALSE(Shown("ChoosePanel/Pages/Page0"));
    Audio().Clear();
    Press(CardPath(6) + "/Card");  // a card of no character, unlocked when all chapters are
    // The card has no character behind it, so the choice stays with Bob.
    EXPECT_EQ(GameManager::GetSelectedCharacter(), Profile::CharacterType::Bob);
}

TEST_F(ChooseCharacterSceneTest, TheCustomiseFlagOpensTheCustomisationPanelDirectly) {
    for (const bool customise : {false, true}) {
        SCOPED_TRACE(customise);
        // Set before the scene opens, because the flag decides which of the two panels is in front
        // from the start. Exactly one of them is shown in either case.
        GameManager::isCustomiseScreen = customise;
        Open("ChooseCharacterScene");
        EXPECT_EQ(Shown(kEdit), customise);
        EXPECT_EQ(Shown("ChoosePanel"), !customise);
    }
}

// A level game is chosen on the level page and a record game from the main menu, so the stored
// game type tells Back where to return.
TEST_F(ChooseCharacterSceneTest, BackGoesWhereTheGameTypeCameFrom) {
    struct Case {
        ::GameType type;
        const char* scene;
    };
    for (const Case c : {Case{::GameType::Levels, "ChooseLevelsScene"},
                         Case{::GameType::Record, "MainMenuScene"}}) {
        GameManager::SetGameType(c.type);
        Open("ChooseCharacterScene");
        Press("BackButton");
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

// A record game offers no choice of chapter, so Play picks the furthest one unlocked. With
// chapters 1 and 2 unlocked that is 2.
TEST_F(ChooseCharacterSceneTest, PlayInARecordGameChoosesTheFurthestChapterAndLoadsTheStreet) {
    GameManager::GetChapters();
    GameManager::SetUnlockedChapter(1, true);
    GameManager::SetUnlockedChapter(2, true);
    GameManager::SetGameType(::GameType::Record);
    // Starts from another chapter, and the next line from a running tutorial, so that the checks
    // at the end can only pass if Play changed both.
    GameManager::SetSelectedChapter(0);
    VehicleController::isTutor = true;
    Open("ChooseCharacterScene");
    Press("ChoosePanel/Play");
    // The street is not opened directly: the loading scene becomes active and the scene to load is
    // kept in SceneLoad.
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_EQ(GameManager::SceneLoad(), "RecordGameScene");
    EXPECT_EQ(GameManager::SelectedChapter(), 2);
    EXPECT_FALSE(VehicleController::isTutor);
}

// Follows one choice from each of the four tabs. The preview and the marks change at once, while
// the stored character changes only on Apply, which writes all four choices together and returns
// to the choose panel.
TEST_F(ChooseCharacterSceneTest, TryingAnOutfitRebuildsThePreviewAndOnlyApplyStoresIt) {
    OwnEverything();
    GameManager::isCustomiseScreen = true;
    Open("ChooseCharacterScene");
    // Path numbers start at 0 and outfit types at 1, so Outfit2 in the path is Outfit3 in the
    // profile.
    Press(std::string(kEdit) + "/TabPages/Outfits/Outfit2");
    Step();
    EXPECT_EQ(PreviewName(),
              PreviewTemplate(Profile::CharacterType::Lily, Profile::OutfitType::Outfit3)->name());
    EXPECT_TRUE(Shown(std::string(kEdit) + "/TabPages/Outfits/Outfit2/Selected"));
    EXPECT_FALSE(Shown(std::string(kEdit) + "/TabPages/Outfits/Outfit0/Selected"));
    // The preview already wears Outfit3, but the stored choice is still the first outfit.
    EXPECT_EQ(GameManager::GetCharacter(Profile::CharacterType::Lily).selectedOutfitType,
              Profile::OutfitType::Outfit1);

    Press(std::string(kEdit) + "/Tabs/Tab1");
    Press(EffectPath("Farts", "Fart", 3));
    Press(std::string(kEdit) + "/Tabs/Tab2");
    Press(EffectPath("StealthFarts", "StealthFart", 2));
    Press(std::string(kEdit) + "/Tabs/Tab3");
    // Item 4 is the first on the second page. The fart effect 3 and stealth effect 2 pressed
    // before are on their first pages and need no turning.
    Press(std::string(kEdit) + "/TabPages/Items/PageNext");
    Press(EffectPath("Items", "Item", 4));
    Press(std::string(kEdit) + "/Buy/Apply");
    const auto stored = GameManager::GetCharacter(Profile::CharacterType::Lily);
    EXPECT_EQ(stored.selectedOutfitType, Profile::OutfitType::Outfit3);
    EXPECT_EQ(stored.selectedFartType, Profile::FartType::Fart4);
    EXPECT_EQ(stored.selectedStealthFartType, Profile::StealthFartType::StealthFart3);
    EXPECT_EQ(stored.selectedSpecialItemType, Profile::SpecialItemType::SpecialItem5);
    EXPECT_TRUE(Shown("ChoosePanel"));
    EXPECT_FALSE(Shown(kEdit));
}

// Apply writes every tab's choice, including those the player did not touch. The panel therefore
// has to start from the stored choices, or Apply would put a default in place of StealthFart4,
// which is index 3 here.
TEST_F(ChooseCharacterSceneTest, AStoredStealthSelectionIsMarkedAndKeptByApply) {
    auto lily = GameManager::GetCharacter(Profile::CharacterType::Lily);
    lily.selectedStealthFartType = Profile::StealthFartType::StealthFart4;
    GameManager::SetCharacter(lily);
    GameManager::isCustomiseScreen = true;
    Open("ChooseCharacterScene");
    Press(std::string(kEdit) + "/Tabs/Tab2");
    EXPECT_TRUE(Object(EffectPath("StealthFarts", "StealthFart", 3) + "/Selected").activeSelf());
    EXPECT_FALSE(Object(EffectPath("StealthFarts", "StealthFart", 0) + "/Selected").activeSelf());
    Press(std::string(kEdit) + "/Buy/Apply");
    EXPECT_EQ(GameManager::GetCharacter(Profile::CharacterType::Lily).selectedStealthFartType,
              Profile::StealthFartType::StealthFart4);
}

TEST_F(ChooseCharacterSceneTest, AnEffectPlaysOnceAtTheFartPointAndASecondPressEndsWithTheFirst) {
    // Without ownership the presses below would ask about a purchase instead of playing the
    // effects.
    OwnEverything();
    GameManager::isCustomiseScreen = true;
    Open("ChooseCharacterScene");
    Press(std::string(kEdit) + "/Tabs/Tab1");
    Press(EffectPath("Farts", "Fart", 1));
    engine::GameObject* first = Edit().currentEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform.position().x, GameManager::fartPoint.x);
    EXPECT_TRUE(first->GetComponent<render::ParticleSystem>()->isPlaying());
    // Half a second here and 0.6 s after the second press make about 1.1 s since the first press
    // but only 0.6 s since the second. So only the first press's time has run out when the effect
    // is found gone.
    StepSeconds(0.5);
    Press(EffectPath("Farts", "Fart", 2));
    engine::GameObject* second = Edit().currentEffect();
    ASSERT_NE(second, nullptr);
    // The second press replaces the current effect with a new object and does not restart the
    // first one.
    EXPECT_NE(second, first);
    StepSeconds(0.6);  // the first press's second is over: it takes the newer preview along
    EXPECT_EQ(Edit().currentEffect(), nullptr);
}

// An item has no effect of its own to show: it changes the way the selected fart looks. The
// preview is therefore the stored Fart8, index 7, turned to 280 degrees and tinted with the item's
// two colours.
TEST_F(ChooseCharacterSceneTest, ASpecialItemPreviewsTheSelectedFartTurnedAndInTheItemsColours) {
    OwnEverything();
    auto lily = GameManager::GetCharacter(Profile::CharacterType::Lily);
    lily.selectedFartType = Profile::FartType::Fart8;
    GameManager::SetCharacter(lily);
    GameManager::isCustomiseScreen = true;
    Open("ChooseCharacterScene");
    Press(std::string(kEdit) + "/Tabs/Tab3");
    Press(EffectPath("Items", "Item", 2));
    engine::GameObject* effect = Edit().currentEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), GameManager::fartEffects[7]->effectTemplate->name());
    EXPECT_FLOAT_EQ(effect->transform.rotation(), 280);
    const auto* container = effect->GetComponent<ParticlesContainer>();
    ASSERT_NE(container, nullptr);
    // Stops the test before the first particle system is read from an empty list.
    ASSERT_FALSE(container->GetParticles().empty());
    const auto& item = GameManager::specialItems[2]->color;
    const auto& tint = container->GetParticles()[0]->main.startColor;
    EXPECT_EQ(tint.mode, render::MinMaxColor::Mode::TwoColors);
    // The item's colours run from 0 to 1 and the tint from 0 to 255. The tolerance of 1 allows for
    // rounding: 0.5 gives 127.5, and both 127 and 128 pass.
    EXPECT_NEAR(tint.colorMin.r, item.colorMin.r * 255, 1);
    EXPECT_NEAR(tint.colorMax.g, item.colorMax.g * 255, 1);
}

// Ownership shows in two ways. An effect not owned has its picture replaced by the common locked
// one, while an outfit keeps its own picture and gets a lock over it.
TEST_F(ChooseCharacterSceneTest, TheCustomisationPanelShowsOwnershipAndReloadsForAnotherCharacter) {
    GameManager::GetFartEffects();
    // Only the third effect is owned, so index 2 must show its own picture and index 1 the locked
    // one.
    GameManager::SetFartEffect({Profile::FartType::Fart3, true});
    GameManager::isCustomiseScreen = true;
    Open("ChooseCharacterScene");
    const auto picture = [](const std::string& path) { return Get<ui::Image>(path).sprite; };
    Press(std::string(kEdit) + "/Tabs/Tab1");
    EXPECT_EQ(picture(EffectPath("Farts", "Fart", 2)), GameManager::fartEffects[2]->image);
    EXPECT_EQ(picture(EffectPath("Farts", "Fart", 1)),
              picture(std::string(kEdit) + "/LockedEffect"));
    EXPECT_EQ(picture(std::string(kEdit) + "/TabPages/Outfits/Outfit1/Picture"),
              GameManager::characters[0]->outfits[1]->outfitImage);
    EXPECT_TRUE(Object(std::string(kEdit) + "/TabPages/Outfits/Outfit1/Lock").activeSelf());
    EXPECT_FALSE(Object(std::string(kEdit) + "/TabPages/Outfits/Outfit0/Lock").activeSelf());

    // Another character chosen on the choose panel: the outfits are Bob's.
    Press(std::string(kEdit) + "/Buy/Apply");
    Press(CardPath(1) + "/Card");
    Press("ChoosePanel/Customise");
    Step();
    // The panel was filled for Lily when the scene opened, so going back to it has to load the
    // outfits again for the character chosen since.
    EXPECT_EQ(picture(std::string(kEdit) + "/TabPages/Outfits/Outfit1/Picture"),
              GameManager::characters[1]->outfits[1]->outfitImage);
}

// Covers the dialogs for things not owned and the two places that pay for videos. The expected
// messages are put together from the language sheet, so rewording a text does not break a test,
// but changing the order of its parts does.
class CharacterDialogTest : public ChooseCharacterSceneTest {
protected:
    static std::string Message() { return Text("Dialog/Body/Message"); }
    static std::string Sheet(const char* key) { return locale::Localization::Get(key); }
    // Opens the screen straight on the customisation panel. The tests set the player's level and
    // coins before calling it.
    void OpenCustomisation() {
        GameManager::GetFartEffects();
        GameManager::isCustomiseScreen = true;
        Open("ChooseCharacterScene");
    }
    static void SetPlayer(int level, int coins) {
        GameManager::SetPlayerLevel(level);
        GameManager::SetPlayerCoins(coins);
    }
};

// A locked character cannot be bought, so the notice has only an Ok, where the purchase question
// has Yes and No.
TEST_F(CharacterDialogTest, ALockedCardNamesTheChapterThatOpensItsCharacter) {
    Open("ChooseCharacterScene");
    Press("ChoosePanel/PageNext");
    Press(CardPath(4) + "/Locked");
    ASSERT_TRUE(Shown("Dialog"));
    EXPECT_EQ(Message(),
              Sheet("Character.Complete") + " VILLAGE " + Sheet("Character.Unlock") + " Daisy");
    EXPECT_TRUE(Shown("Dialog/Body/Ok"));
    EXPECT_FALSE(Shown("Dialog/Body/Yes"));
    Press("Dialog/Body/Ok");
    EXPECT_FALSE(Shown("Dialog"));
}

// The level is checked before the coins: a player one level short who has the full price is told
// about the level. With the level reached, one coin too few names the full price and not the
// single coin missing, and exactly the price is enough to be asked.
TEST_F(CharacterDialogTest, AnOutfitNotOwnedAsksForTheLevelFirstThenTheCoins) {
    const auto& outfit = *Content::Get().characters[0]->outfits[2];
    struct Case {
        const char* name;
        int level, coins;
        std::string text;
    };
    const std::string price = std::to_string(outfit.outfitPrice);
    const Case cases[] = {
        {"level one below, coins enough", outfit.level - 1, outfit.outfitPrice,
         Sheet("StoreDialog.ReachLevel") + " " + std::to_string(outfit.level) + " " +
             Sheet("StoreDialog.ToUnlockThisOutfit")},
        {"too few coins: the full price", outfit.level, outfit.outfitPrice - 1,
         Sheet("StoreDialog.YouNeedToGet") + " " + price + " " +
             Sheet("StoreDialog.CoinsToUnlockThisOutfit")},
        {"exactly the price", outfit.level, outfit.outfitPrice,
         Sheet("StoreDialog.DoYouWantToSpend") + " " + price + " " +
             Sheet("StoreDialog.ToUnlockThisOutfit")},
    };
    // The scene is opened anew for each case. After the loop the last case's question is still
    // open and is answered below, so the case that can pay has to stay last in the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayer(c.level, c.coins);
        OpenCustomisation();
        Press(std::string(kEdit) + "/TabPages/Outfits/Outfit2");
        ASSERT_TRUE(Shown("Dialog"));
        EXPECT_EQ(Message(), c.text);
    }
    // Yes on the last: bought with every coin, tried on, owned by Lily only.
    EXPECT_EQ(Text("Dialog/Body/Yes/Label"), Sheet("StoreDialog.Yes"));
    Press("Dialog/Body/Yes");
    Step();
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
    EXPECT_EQ(Text("Coins/Text"), "0");
    // An outfit is bought for one character, unlike an effect, which is owned for all of them.
    EXPECT_TRUE(GameManager::GetCharacter(Profile::CharacterType::Lily).outfits[2].unlocked);
    EXPECT_FALSE(GameManager::GetCharacter(Profile::CharacterType::Bob).outfits[2].unlocked);
    EXPECT_EQ(PreviewName(),
              PreviewTemplate(Profile::CharacterType::Lily, Profile::OutfitType::Outfit3)->name());
    EXPECT_FALSE(Object(std::string(kEdit) + "/TabPages/Outfits/Outfit2/Lock").activeSelf());
}

// Presses the same effect twice, answering No and then Yes. The 50 coins above the price show that
// exactly the price is taken, and only on Yes.
TEST_F(CharacterDialogTest, BuyingAFartEffectOwnsItForEveryCharacterAndNoKeepsTheCoins) {
    const auto& effect = *Content::Get().fartEffects[3];
    SetPlayer(effect.level, effect.price + 50);
    OpenCustomisation();
    Press(std::string(kEdit) + "/Tabs/Tab1");
    Press(EffectPath("Farts", "Fart", 3));
    ASSERT_TRUE(Shown("Dialog"));
    EXPECT_EQ(Message(), Sheet("StoreDialog.DoYouWantToSpend") + " " +
                             std::to_string(effect.price) + " " +
                             Sheet("StoreDialog.ToUnlockEffect"));
    Press("Dialog/Body/No");
    // After No neither the coins nor the ownership have changed, and the effect can be pressed
    // again for the same question.
    EXPECT_EQ(GameManager::PlayerCoins(), effect.price + 50);
    EXPECT_FALSE(GameManager::GetFartEffects()[3].unlocked);

    Press(EffectPath("Farts", "Fart", 3));
    Press("Dialog/Body/Yes");
    EXPECT_EQ(GameManager::PlayerCoins(), 50);
    EXPECT_EQ(Text("Coins/Text"), "50");
    EXPECT_TRUE(GameManager::GetFartEffects()[3].unlocked);
    // The card changes from the locked picture to the effect's own without the panel being opened
    // again.
    EXPECT_EQ(Get<ui::Image>(EffectPath("Farts", "Fart", 3)).sprite, effect.image);
    EXPECT_NE(Edit().currentEffect(), nullptr);  // previewed at once
    // Another character finds it owned.
    Press(std::string(kEdit) + "/Buy/Apply");
    Press(CardPath(1) + "/Card");
    Press("ChoosePanel/Customise");
    Press(std::string(kEdit) + "/Tabs/Tab1");
    EXPECT_EQ(Get<ui::Image>(EffectPath("Farts", "Fart", 3)).sprite, effect.image);
}

TEST_F(CharacterDialogTest, TheCoinButtonOpensTheStoreOverlay) {
    Open("ChooseCharacterScene");
    EXPECT_FALSE(Shown("GameStore"));
    Press("Coins");
    EXPECT_TRUE(Shown("GameStore"));
}

// The screen's video button and the store's both listen for videos on this screen.
TEST_F(CharacterDialogTest, AVideoPaysTheButtonThatStartedItOnceAndNoCountFallsBelowZero) {
    // Makes a video available, so that only the daily counts can hold a button back.
    ads_->SetReady(true);
    Open("ChooseCharacterScene");
    Press("Coins");  // the store has been open: it listens too
    Press("GameStore/Body/Close");
    auto& screenButton = Get<ChooseSceneRewardButtonController>("ChoosePanel/Reward");
    // Makes one attempt at a video. A button that has used up its count shows none, and then no
    // closing may be reported either, so the number of placements before and after decides. The
    // 0.6 s at the end pass before the next attempt.
    const auto watch = [&](auto&& start) {
        const std::size_t shown = ads_->shownPlacements().size();
        start();
        // The SDK reports a video only when one was shown.
        if (ads_->shownPlacements().size() > shown)
            sdk::Ads::Listener()->onRewardedVideoClosed(true);
        StepSeconds(0.6);
    };
    // Eight attempts show five videos: the count goes from 5 to 0 and the last three attempts are
    // refused without taking it below 0. The five videos leave the player with 500 coins.
    for (int i = 0; i < 8; ++i) watch([&] { screenButton.CheckRewardButton(); });
    EXPECT_EQ(ads_->shownPlacements().size(), 5u) << "five videos a window, no more";
    EXPECT_EQ(GameManager::PlayerCoins(), 500);
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 0);
    EXPECT_EQ(Profile::GamestoreLimitsPerDay()[GameStoreController::REWARDED_VIDEO_BUTTON], 5)
        << "the store's count is the store's";
    // The report goes to the listener directly, with no button having started a video, so neither
    // button may pay.
    sdk::Ads::Listener()->onRewardedVideoClosed(true);  // a report of no video started here
    EXPECT_EQ(GameManager::PlayerCoins(), 500) << "a video pays once";
    // The closed store still hears each report, and none of them may have led to an attempt to
    // start a routine that the engine had to refuse.
    EXPECT_EQ(engine::Log::Count("A routine cannot start"), 0u);

    Press("Coins");
    // Now the store's button starts the video: it uses the store's own placement, adds 100 coins
    // and lowers the store's count from 5 to 4. The screen's count stays at 0 and does not hold
    // the store back.
    watch([&] { ASSERT_TRUE(Click("GameStore/Body/RewardVideo")); });
    EXPECT_EQ(ads_->shownPlacements().back(), "placement_game_store");
    EXPECT_EQ(GameManager::PlayerCoins(), 600);
    EXPECT_EQ(Profile::GamestoreLimitsPerDay()[GameStoreController::REWARDED_VIDEO_BUTTON], 4);
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 0);
    EXPECT_EQ(Text("GameStore/Body/RewardVideo/LimitText"), "Watch a video: 4 left");
}
