#pragma once

#include "platform/engine/GameObject.h"

// The tag under a card that is not owned yet: the coins it costs, or the player level it
// still needs while the player is below it (the level is asked first, as the offer is).
// Owned cards show no tag.
class PriceTag {
public:
    static constexpr const char* kNeedsLevelKey = "Customise.NeedsLevel";
    static constexpr const char* kCost = "Cost";
    static constexpr const char* kAmount = "Cost/Amount";
    static constexpr const char* kNeedsLevel = "NeedsLevel";

    static void Show(engine::GameObject* tag, bool owned, int level, int price, int playerLevel);
};
