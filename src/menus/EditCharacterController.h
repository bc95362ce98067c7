#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameLaunch.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "core/data/SpecialItemData.h"
#include "menus/SelectionMarks.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class DialogController;

namespace ChooseCharacter {

// The customisation panel: the selected character's outfits and the fart effects, stealth
// effects and special items in four tabs. An owned entry is tried on or played once at the
// fart point; one not owned yet is offered in a dialog (level first, then coins). Apply
// stores the four selections.
class EditCharacterController : public engine::Component {
public:
    static constexpr int kNoOutfitCard = 999;
    static constexpr double kPreviewSeconds = 1;
    static constexpr float kTurnedEffectDegrees = 280;

    engine::Ref<engine::GameObject> dialog;  // carries the shared dialog
    std::vector<engine::Ref<engine::GameObject>> tabs;
    // Child 0 the outfit's picture, child 1 its lock, child 2 the selected look.
    std::vector<engine::Ref<engine::GameObject>> outfitButtons;
    std::vector<engine::Ref<engine::GameObject>> fartEffectsPages, stealthFartEffectPages,
        specialItemsPages;
    engine::Ref<engine::GameObject> choosePanel;
    engine::Ref<engine::GameObject> editPanel;
    std::vector<engine::Ref<engine::GameObject>> buyItemObjects;
    // The button's image shows the picture or the locked one; child 0 is its selection mark.
    std::vector<engine::Ref<engine::GameObject>> fartEffectsButtons, stealthFartEffectsButtons,
        specialItemsButtons;
    engine::Ref<ui::Image> lockedEffect;
    engine::Ref<ui::Label> coinsText;
    SelectionMarks tabMarks;  // element i marks the tab of page i
    // The price tag of each outfit card and of each effect and item button, in their order.
    std::vector<engine::Ref<engine::GameObject>> outfitPrices, fartPrices, stealthFartPrices,
        itemPrices;

    void OnEnableTab(int value);
    void OnOutfitCardPressed(int value);
    void OnFartEffectPressed(int value);
    void OnStealthFartEffectPressed(int value);
    void OnSpecialItemPressed(int item);
    void OnFartPageChange(int page);
    void OnStealthFartPageChange(int page);
    void OnSpecialItemsPageChange(int page);
    void OnApplyButtonPressed();
    void CloseBuyPanelItem();
    void BuyItem();
    void OnBodyItemPressed(int value);

    engine::GameObject* currentEffect() const { return _currentEffect.get(); }
    // The pending selections, stored by Apply.
    static inline Profile::OutfitType& _selectedOutfit =
        GameLaunch::state.editCharacterController.selectedOutfit;
    static inline Profile::FartType& _selectedFart =
        GameLaunch::state.editCharacterController.selectedFart;
    static inline Profile::StealthFartType& _selectedStealthFart =
        GameLaunch::state.editCharacterController.selectedStealthFart;
    Profile::SpecialItemType _selectedSpecialItem = Profile::SpecialItemType::SpecialItem1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What an entry that is not owned costs, and the texts that name its kind.
    struct Offer {
        int level = 0;
        Progress::Purchase purchase;  // the entry and its price
        const std::string* toUnlock = nullptr;
        const std::string* coinsToUnlock = nullptr;
    };
    using Buttons = std::vector<engine::Ref<engine::GameObject>>;

    void LoadCharacterSettings();
    void EnableDefaultTab();
    void EnableOutfit(int value);
    void EnableFartEffect(int item);
    void EnableStealthFartEffect(int item);
    void EnableSpecialItem(int item);
    engine::Routine PlayFartEffect(engine::Ref<render::ParticleSystem> particles);
    void SetCoinsField();
    void ShowPrices();

    // Level and coins checked; once bought, `bought` shows the new entry.
    void ShowOffer(const Offer& offer, std::function<void()> bought);
    void PressEffect(int value, bool owned, Offer offer, const Buttons& buttons,
                     AssetRef<render::Sprite> image, void (EditCharacterController::*preview)(int));
    void PreviewEffect(const Buttons& buttons, int item,
                       const AssetRef<engine::ObjectTemplate>& effectTemplate,
                       const SpecialItemData* tint, bool turned);
    static void ShowPageOf(const Buttons& pages, int page);
    static void MarkSelected(const Buttons& buttons, int selected);
    void ShowOwnership(const Buttons& buttons, const std::vector<bool>& owned,
                       const std::vector<AssetRef<render::Sprite>>& pictures, int selected);
    Profile::Character SelectedRecord() const;

    engine::Ref<engine::GameObject> _currentEffect;
    engine::Ref<DialogController> _dialogController;
    std::string youNeedToReachLevel, toUnlockThisEffect, youNeedToGet, coinsToUnlockThisEffect,
        doYouWantToSpend, yes, no, toUnlockThisOutfit, coinsToUnlockThisOutfit;
};

}  // namespace ChooseCharacter
