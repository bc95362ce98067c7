/*
 * Switches a card's tag between its cost and its level demand, finding the parts by name below the
 * tag. A missing part is skipped.
 */
#include "menus/PriceTag.h"

#include <string>

#include "platform/ui/Label.h"

void PriceTag::Show(engine::GameObject* tag, bool owned, int level, int price, int playerLevel) {
    if (!tag) return;
    tag->SetActive(!owned);
    if (owned) return;
    // Reaching the level is enough: for a level 5 card, player level 4 shows the demand and 5 the
    // cost.
    const bool needsLevel = playerLevel < level;
    engine::GameObject* cost = tag->Find(kCost);
    engine::GameObject* needs = tag->Find(kNeedsLevel);
    if (cost) cost->SetActive(!needsLevel);
    if (needs) needs->SetActive(needsLevel);
    if (engine::GameObject* amount = tag->Find(kAmount))
        if (auto* text = amount->GetComponent<ui::Label>()) text->SetText(std::to_string(price));
    if (needs)
        if (auto* text = needs->GetComponent<ui::Label>())
            text->SetTextKeyFormatted(kNeedsLevelKey, level);
}
