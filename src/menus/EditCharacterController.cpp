/*
 * Turns presses on the customisation panel into try-ons, previews and purchase offers. A press
 * handler looks up the catalogue entry and the ownership record under the same index; an owned
 * entry goes straight to its Enable method, another passes through ShowOffer, whose dialog runs
 * that same Enable method once Progress::Buy succeeds. The Enable methods change pending
 * selections and what is on screen, while the character's record changes only in
 * OnApplyButtonPressed. Three of the four pending selections are references into
 * GameLaunch::state, so they outlive the panel. Start has to run before an offer can appear,
 * because it finds the dialog controller.
 */
#include "menus/EditCharacterController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "menus/DialogController.h"
#include "menus/PriceTag.h"
#include "platform/locale/Localization.h"
#include "services/ReducedMotion.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "street/MainCharacterController.h"

namespace ChooseCharacter {

namespace {
// Gives null for a null object or an index past the last child. SetActive and ShowPicture accept
// null, so the callers chain them on cards with fewer children without checks of their own.
engine::GameObject* Child(engine::GameObject* object, std::size_t index) {
    return object && index < object->childCount() ? object->GetChild(index) : nullptr;
}
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Null stands both for an index outside the catalogue and for an empty place in it, so callers
// test one result. With 8 entries, 7 gives the last one while 8 and -1 give null. The catalogue
// keeps ownership of the entry.
template <class T>
const T* Entry(const std::vector<AssetRef<T>>& catalogue, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return nullptr;
    return catalogue[static_cast<std::size_t>(index)].get();
}
// The first catalogue entry of the record's character.
const CharacterData* CatalogueEntryOf(const Profile::Character& c) {
    for (const auto& entry : GameManager::characters)
        if (entry && entry->characterType == c.characterType) return entry.get();
    return nullptr;
}
// A null picture is assigned as well, so a card without outfit data does not keep the sprite of
// the character shown before.
void ShowPicture(engine::GameObject* button, AssetRef<render::Sprite> picture) {
    if (!button) return;
    if (auto* image = button->GetComponent<ui::Image>()) image->sprite = std::move(picture);
}
}  // namespace

void EditCharacterController::Awake() {
    using locale::Localization;
    // These phrases are parts of sentences: ShowOffer puts a number between an opening such as
    // youNeedToReachLevel and an ending such as toUnlockThisEffect. A translation has to read on
    // across that number.
    youNeedToReachLevel = Localization::Get("StoreDialog.ReachLevel");
    toUnlockThisEffect = Localization::Get("StoreDialog.ToUnlockEffect");
    youNeedToGet = Localization::Get("StoreDialog.YouNeedToGet");
    coinsToUnlockThisEffect = Localization::Get("StoreDialog.CoinsToUnlockThisEffect");
    doYouWantToSpend = Localization::Get("StoreDialog.DoYouWantToSpend");
    yes = Localization::Get("StoreDialog.Yes");
    no = Localization::Get("StoreDialog.No");
    toUnlockThisOutfit = Localization::Get("StoreDialog.ToUnlockThisOutfit");
    coinsToUnlockThisOutfit = Localization::Get("StoreDialog.CoinsToUnlockThisOutfit");
}

void EditCharacterController::Start() {
    // Without a dialog controller the panel still previews owned entries, but ShowOffer returns at
    // once and nothing can be bought.
    if (dialog) _dialogController = dialog->GetComponent<DialogController>();
    CloseBuyPanelItem();
    EnableDefaultTab();
    LoadCharacterSettings();
}

void EditCharacterController::Update() {
    // Polled each frame, so several switches between two frames cost one reload. The reload
    // replaces pending selections that were not applied with those of the new character. Clearing
    // the flag here consumes the request.
    if (!GameManager::CharacterSwitched) return;
    LoadCharacterSettings();
    GameManager::CharacterSwitched = false;
}

// The routine that would remove the preview ends with the panel, so the panel removes it.
void EditCharacterController::OnDisable() {
    if (_currentEffect) engine::GameObject::Destroy(_currentEffect.get());
    _currentEffect.reset();
}

void EditCharacterController::OnDestroy() {
    // If the panel was disabled first, the reference is already reset and this second call finds
    // nothing to destroy.
    OnDisable();
}

void EditCharacterController::EnableDefaultTab() {
    // With no character selected the tabs stay as they were.
    if (GameManager::GetSelectedCharacter() != Profile::CharacterType::Unknown) OnEnableTab(0);
}

Profile::Character EditCharacterController::SelectedRecord() const {
    // The record is returned by value, so edits to it count only after GameManager::SetCharacter
    // receives it.
    return GameManager::GetCharacter(GameManager::GetSelectedCharacter());
}

void EditCharacterController::MarkSelected(const Buttons& buttons, int selected) {
    // Every mark is cleared before one is set, which keeps at most one button marked. An index
    // outside the buttons leaves none marked.
    for (const auto& button : buttons) SetActive(Child(button.get(), 0), false);
    if (selected >= 0 && static_cast<std::size_t>(selected) < buttons.size())
        SetActive(Child(buttons[static_cast<std::size_t>(selected)].get(), 0), true);
}

void EditCharacterController::ShowOwnership(const Buttons& buttons, const std::vector<bool>& owned,
                                            const std::vector<AssetRef<render::Sprite>>& pictures,
                                            int selected) {
    const AssetRef<render::Sprite> locked = lockedEffect ? lockedEffect->sprite : nullptr;
    // The buttons set the length of the loop, and a missing record or picture counts as locked.
    // With 6 buttons and 5 records, the sixth button shows the locked picture.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool own = i < owned.size() && owned[i];
        ShowPicture(buttons[i].get(), own && i < pictures.size() ? pictures[i] : locked);
    }
    MarkSelected(buttons, selected);
}

void EditCharacterController::LoadCharacterSettings() {
    // The pending selections start from the stored record, so applying without a press writes back
    // the same four values.
    const Profile::Character c = SelectedRecord();
    _selectedOutfit = c.selectedOutfitType;
    _selectedFart = c.selectedFartType;
    _selectedStealthFart = c.selectedStealthFartType;
    _selectedSpecialItem = c.selectedSpecialItemType;

    // The record types differ but all have an unlocked flag; reducing them to a plain list of
    // flags lets one ShowOwnership serve the three kinds.
    const auto ownership = [](const auto& records) {
        std::vector<bool> owned;
        for (const auto& record : records) owned.push_back(record.unlocked);
        return owned;
    };
    // An empty catalogue place still adds a null picture. Skipping it would shift every later
    // picture onto the wrong button.
    const auto pictures = [](const auto& catalogue) {
        std::vector<AssetRef<render::Sprite>> images;
        for (const auto& entry : catalogue) images.push_back(entry ? entry->image : nullptr);
        return images;
    };
    // The numeric value of a selection type is also the index of its button.
    ShowOwnership(fartEffectsButtons, ownership(GameManager::GetFartEffects()),
                  pictures(GameManager::fartEffects), static_cast<int>(c.selectedFartType));
    ShowOwnership(stealthFartEffectsButtons, ownership(GameManager::GetStealthFartEffects()),
                  pictures(GameManager::stealthFartEffects),
                  static_cast<int>(c.selectedStealthFartType));
    ShowOwnership(specialItemsButtons, ownership(GameManager::GetSpecialItems()),
                  pictures(GameManager::specialItems), static_cast<int>(c.selectedSpecialItemType));

    const CharacterData* d = CatalogueEntryOf(c);
    for (const auto& card : outfitButtons) SetActive(Child(card.get(), 0), false);
    for (std::size_t k = 0; k < outfitButtons.size(); ++k) {
        engine::GameObject* card = outfitButtons[k].get();
        const OutfitData* outfit = d ? Entry(d->outfits, static_cast<int>(k)) : nullptr;
        ShowPicture(Child(card, 0), outfit ? outfit->outfitImage : nullptr);
        SetActive(Child(card, 0), true);
        // A card with no outfit record shows its lock. The size is tested first, so the record is
        // not read past its end.
        SetActive(Child(card, 1), k >= c.outfits.size() || !c.outfits[k].unlocked);
        ShowPicture(Child(card, 2), outfit ? outfit->outfitSelectedImage : nullptr);
        SetActive(Child(card, 2), false);
    }
    // As an unsigned number a negative value becomes very large, so the one comparison below
    // rejects both ends of the range.
    const auto selected = static_cast<std::size_t>(c.selectedOutfitType);
    if (selected < outfitButtons.size()) SetActive(Child(outfitButtons[selected].get(), 2), true);
    ShowPrices();
}

void EditCharacterController::ShowPrices() {
    const int playerLevel = GameManager::PlayerLevel();
    // Each tag from its catalogue entry's level and price and its ownership record.
    const auto show = [playerLevel](const Buttons& tags, const auto& records,
                                    const auto& catalogue) {
        // Stops at the shorter of the two lists, and an empty catalogue place leaves its tag as it
        // was. A missing ownership record counts as not owned, as it does for the pictures.
        for (std::size_t i = 0; i < tags.size() && i < catalogue.size(); ++i) {
            if (!catalogue[i]) continue;
            const bool owned = i < records.size() && records[i].unlocked;
            PriceTag::Show(tags[i].get(), owned, catalogue[i]->level, catalogue[i]->price,
                           playerLevel);
        }
    };
    show(fartPrices, GameManager::GetFartEffects(), GameManager::fartEffects);
    show(stealthFartPrices, GameManager::GetStealthFartEffects(), GameManager::stealthFartEffects);
    show(itemPrices, GameManager::GetSpecialItems(), GameManager::specialItems);
    const Profile::Character c = SelectedRecord();
    const CharacterData* d = CatalogueEntryOf(c);
    // Outfits belong to a character rather than to a shared catalogue and name their price
    // differently, so they need a loop of their own.
    for (std::size_t k = 0; k < outfitPrices.size(); ++k) {
        const OutfitData* outfit = d ? Entry(d->outfits, static_cast<int>(k)) : nullptr;
        if (!outfit) continue;
        const bool owned = k < c.outfits.size() && c.outfits[k].unlocked;
        PriceTag::Show(outfitPrices[k].get(), owned, outfit->level, outfit->outfitPrice,
                       playerLevel);
    }
}

void EditCharacterController::OnEnableTab(int value) {
    SoundManagerController::ClickUiSound();
    if (tabs.empty()) return;
    // One page is active at a time; a value that matches no page hides them all.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        SetActive(tabs[i].get(), static_cast<int>(i) == value);
    tabMarks.Show(value);
}

void EditCharacterController::ShowPageOf(const Buttons& pages, int page) {
    SoundManagerController::ClickUiSound();
    // Only 0 selects the first page. Any other number shows the second, so 1 and 2 have the same
    // result.
    if (!pages.empty()) SetActive(pages[0].get(), page == 0);
    if (pages.size() > 1) SetActive(pages[1].get(), page != 0);
}

void EditCharacterController::OnFartPageChange(int page) {
    ShowPageOf(fartEffectsPages, page);
}
void EditCharacterController::OnStealthFartPageChange(int page) {
    ShowPageOf(stealthFartEffectPages, page);
}
void EditCharacterController::OnSpecialItemsPageChange(int page) {
    ShowPageOf(specialItemsPages, page);
}

void EditCharacterController::SetCoinsField() {
    if (coinsText) coinsText->SetText(std::to_string(GameManager::PlayerCoins()));
}

// Both text pointers of the offer must be set, since they are dereferenced here. The level is
// tested before the coins: a level 3 player facing a level 5 entry gets the level notice however
// many coins they have.
void EditCharacterController::ShowOffer(const Offer& offer, std::function<void()> bought) {
    if (!_dialogController) return;
    const auto text = [](const std::string& a, int number, const std::string& b) {
        return a + " " + std::to_string(number) + " " + b;
    };
    // The dialog answers later, when the panel may be gone. The callbacks therefore hold this
    // reference and test it before use instead of relying on a bare this.
    const engine::Ref<EditCharacterController> self(this);
    const auto refreshCoins = [self](bool) {
        if (self) self->SetCoinsField();
    };
    if (GameManager::PlayerLevel() < offer.level) {
        _dialogController->Show(text(youNeedToReachLevel, offer.level, *offer.toUnlock),
                                DialogType::Ok, refreshCoins);
    } else if (GameManager::PlayerCoins() >= offer.purchase.price) {
        // The offer is only borrowed from the caller and may no longer exist when the player
        // answers, so the callback keeps its own copy of the purchase. A price equal to the
        // balance is affordable: 100 coins are enough for a price of 100, while 99 lead to the
        // notice below.
        const Progress::Purchase purchase = offer.purchase;
        _dialogController->Show(
            text(doYouWantToSpend, purchase.price, *offer.toUnlock), DialogType::YesNo,
            [self, purchase, bought = std::move(bought)](bool agreed) {
                // The coins are checked again: they may have changed while the dialog was up.
                if (!agreed || !self || !Progress::Buy(purchase)) return;
                // Runs only after the purchase has succeeded. The balance and the tags are read
                // again afterwards, so they show the new coins and ownership.
                bought();
                self->SetCoinsField();
                self->ShowPrices();
            },
            yes, no);
    } else {
        _dialogController->Show(text(youNeedToGet, offer.purchase.price, *offer.coinsToUnlock),
                                DialogType::Ok, refreshCoins);
    }
}

void EditCharacterController::OnOutfitCardPressed(int value) {
    Vibration::VibrationController::UiVibration();
    // This value has to be handled before the range check, which would otherwise drop the press
    // without its closing sound.
    if (value == kNoOutfitCard) {
        SoundManagerController::ClickUiCloseCardSound();
        return;
    }
    Profile::Character c = SelectedRecord();
    // The character's own record sets the valid range, so a card beyond its outfits does nothing.
    if (value < 0 || static_cast<std::size_t>(value) >= c.outfits.size()) return;
    if (c.outfits[static_cast<std::size_t>(value)].unlocked) {
        EnableOutfit(value);
        return;
    }
    const CharacterData* d = Entry(GameManager::characters, static_cast<int>(c.characterType));
    const OutfitData* o = d ? Entry(d->outfits, value) : nullptr;
    if (!o) return;
    const engine::Ref<EditCharacterController> self(this);
    // The addresses of the two texts are used only while ShowOffer builds the message; the stored
    // callbacks do not keep them.
    ShowOffer({o->level,
               {Progress::Shelf::Outfit, value, o->outfitPrice},
               &toUnlockThisOutfit,
               &coinsToUnlockThisOutfit},
              [self, value] {
                  if (self) self->EnableOutfit(value);
              });
}

void EditCharacterController::EnableOutfit(int value) {
    SoundManagerController::ClickUiSound();
    for (std::size_t k = 0; k < outfitButtons.size(); ++k) {
        engine::GameObject* card = outfitButtons[k].get();
        const bool chosen = static_cast<int>(k) == value;
        // The chosen card shows its selected look instead of its plain picture.
        SetActive(Child(card, 0), !chosen);
        SetActive(Child(card, 2), chosen);
        // This also runs right after a purchase, when the card still shows the lock from the last
        // load. The other cards keep their locks.
        if (chosen) SetActive(Child(card, 1), false);
    }
    _selectedOutfit = static_cast<Profile::OutfitType>(value);
    // The outfit is handed over through GameManager for trying on, value first and then the flag
    // that asks for the update. The character's record is untouched until Apply.
    GameManager::outfitToTry = _selectedOutfit;
    GameManager::UpdateOutfit = true;
}

// The shared path of the three effect handlers, which check value against the catalogue and the
// records before calling. The preview argument is the Enable method of the kind pressed, used at
// once for an owned entry and after payment for another.
void EditCharacterController::PressEffect(int value, bool owned, Offer offer,
                                          const Buttons& buttons, AssetRef<render::Sprite> image,
                                          void (EditCharacterController::*preview)(int)) {
    SoundManagerController::ClickUiSound();
    if (owned) {
        (this->*preview)(value);
        return;
    }
    const engine::Ref<EditCharacterController> self(this);
    // The callback takes its own reference to the button and its own copy of the image, so it does
    // not depend on the caller's arguments when the answer comes.
    engine::Ref<engine::GameObject> button = static_cast<std::size_t>(value) < buttons.size()
                                                 ? buttons[static_cast<std::size_t>(value)]
                                                 : engine::Ref<engine::GameObject>();
    // The handlers leave both text pointers null, so they must be filled in before ShowOffer reads
    // them.
    offer.toUnlock = &toUnlockThisEffect;
    offer.coinsToUnlock = &coinsToUnlockThisEffect;
    ShowOffer(offer, [self, value, button, image, preview] {
        // Swaps the locked picture for the real one on this button alone, without reloading the
        // whole panel.
        ShowPicture(button.get(), image);
        if (self) (self.get()->*preview)(value);
    });
}

void EditCharacterController::OnFartEffectPressed(int value) {
    const auto owned = GameManager::GetFartEffects();
    const FartEffectData* e = Entry(GameManager::fartEffects, value);
    // Entry has already rejected negative values, so the cast is exact here. An entry without an
    // ownership record is ignored.
    if (!e || static_cast<std::size_t>(value) >= owned.size()) return;
    PressEffect(value, owned[static_cast<std::size_t>(value)].unlocked,
                {e->level, {Progress::Shelf::FartEffect, value, e->price}}, fartEffectsButtons,
                e->image, &EditCharacterController::EnableFartEffect);
}

void EditCharacterController::OnStealthFartEffectPressed(int value) {
    const auto owned = GameManager::GetStealthFartEffects();
    const StealthFartEffectData* e = Entry(GameManager::stealthFartEffects, value);
    if (!e || static_cast<std::size_t>(value) >= owned.size()) return;
    // The shelf and the index together name what is bought, so the shelf must match the catalogue
    // that supplied the level and price.
    PressEffect(value, owned[static_cast<std::size_t>(value)].unlocked,
                {e->level, {Progress::Shelf::StealthFartEffect, value, e->price}},
                stealthFartEffectsButtons, e->image,
                &EditCharacterController::EnableStealthFartEffect);
}

void EditCharacterController::OnSpecialItemPressed(int item) {
    const auto owned = GameManager::GetSpecialItems();
    const SpecialItemData* e = Entry(GameManager::specialItems, item);
    if (!e || static_cast<std::size_t>(item) >= owned.size()) return;
    // Pressing an owned item reaches EnableSpecialItem, which previews the item on the pending
    // fart effect.
    PressEffect(item, owned[static_cast<std::size_t>(item)].unlocked,
                {e->level, {Progress::Shelf::SpecialItem, item, e->price}}, specialItemsButtons,
                e->image, &EditCharacterController::EnableSpecialItem);
}

void EditCharacterController::PreviewEffect(const Buttons& buttons, int item,
                                            const AssetRef<engine::ObjectTemplate>& effectTemplate,
                                            const SpecialItemData* tint, bool turned) {
    // The mark moves before the template is checked, so an entry without an effect can still be
    // selected. The previous preview is removed in that case too.
    MarkSelected(buttons, item);
    if (_currentEffect) engine::GameObject::Destroy(_currentEffect.get());
    _currentEffect.reset();
    if (!effectTemplate) return;
    engine::GameObject& effect =
        engine::GameObject::Instantiate(*effectTemplate, GameManager::fartPoint, 0);
    _currentEffect = &effect;
    ReducedMotion::CalmEffect(effect);
    auto* particles = effect.GetComponent<render::ParticleSystem>();
    if (tint) {
        // Particles already emitted are cleared before the tint is applied, so none from before it
        // remain in the preview.
        if (particles) particles->Clear(true);
        MainCharacterController::TintFart(effect, tint->color);
    }
    if (turned) effect.transform.SetRotation(kTurnedEffectDegrees);
    // The routine is started even without a particle system, because it is also what removes the
    // effect after the wait.
    StartRoutine(PlayFartEffect(particles));
}

void EditCharacterController::EnableFartEffect(int item) {
    const FartEffectData* e = Entry(GameManager::fartEffects, item);
    // The tint comes from the pending special item, so the preview shows the combination that
    // Apply would store.
    PreviewEffect(fartEffectsButtons, item, e ? e->effectTemplate : nullptr,
                  Entry(GameManager::specialItems, static_cast<int>(_selectedSpecialItem)),
                  item == static_cast<int>(Profile::FartType::Fart8));
    _selectedFart = static_cast<Profile::FartType>(item);
}

void EditCharacterController::EnableStealthFartEffect(int item) {
    const StealthFartEffectData* e = Entry(GameManager::stealthFartEffects, item);
    // Stealth effects pass no tint, so the pending special item does not colour them.
    PreviewEffect(stealthFartEffectsButtons, item, e ? e->effectTemplate : nullptr, nullptr,
                  item == static_cast<int>(Profile::StealthFartType::StealthFart6));
    _selectedStealthFart = static_cast<Profile::StealthFartType>(item);
}

void EditCharacterController::EnableSpecialItem(int item) {
    // An item is previewed as a tint on the pending fart effect. The template and the turn
    // therefore follow _selectedFart, while the mark and the colour follow the item pressed.
    const FartEffectData* e = Entry(GameManager::fartEffects, static_cast<int>(_selectedFart));
    PreviewEffect(specialItemsButtons, item, e ? e->effectTemplate : nullptr,
                  Entry(GameManager::specialItems, item),
                  _selectedFart == Profile::FartType::Fart8);
    _selectedSpecialItem = static_cast<Profile::SpecialItemType>(item);
}

engine::Routine EditCharacterController::PlayFartEffect(
    engine::Ref<render::ParticleSystem> particles) {
    if (particles) particles->Play(true);
    // During this wait another press or the closing panel can destroy the effect, which is why the
    // particles are held by reference and tested again. A new press does not stop an older
    // routine: with presses at 0 and 0.4 seconds, the second preview is removed at 1 second.
    co_await engine::WaitForSecondsRealtime(kPreviewSeconds);
    if (particles) particles->Stop(true);
    // Whatever preview is current now goes, also one a later press made.
    if (_currentEffect) engine::GameObject::Destroy(_currentEffect.get());
    _currentEffect.reset();
}

void EditCharacterController::OnApplyButtonPressed() {
    SoundManagerController::ClickUiSound();
    SetActive(choosePanel.get(), true);
    SetActive(editPanel.get(), false);
    // Starting from the current record keeps its other fields; only the four selections are
    // replaced.
    Profile::Character record = SelectedRecord();
    record.selectedFartType = _selectedFart;
    record.selectedStealthFartType = _selectedStealthFart;
    record.selectedSpecialItemType = _selectedSpecialItem;
    record.selectedOutfitType = _selectedOutfit;
    GameManager::SetCharacter(record);
    // An offer still open would otherwise stay up after the panel has closed.
    if (_dialogController) _dialogController->Hide();
}

void EditCharacterController::CloseBuyPanelItem() {
    SoundManagerController::ClickUiSound();
    // Leaves the first object active and hides the rest, and does nothing for an empty list.
    for (std::size_t i = 0; i < buyItemObjects.size(); ++i)
        SetActive(buyItemObjects[i].get(), i == 0);
}

void EditCharacterController::BuyItem() {
    SoundManagerController::ClickUiSound();
}

void EditCharacterController::OnBodyItemPressed(int) {
    SoundManagerController::ClickUiSound();
}

}  // namespace ChooseCharacter
