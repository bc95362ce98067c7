#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

// A banner above every scene's interface and the platform's own screens, holding a line or
// two of text; the game goes on under it. Each scene has a place for it that covers none of
// its controls and figures (in the street below its top row, clear of the road). Row 0 and
// row 1 are two such places, so that two banners at once do not cover each other.
struct StatusBanner {
    engine::GameObject& root;
    ui::Label& label;

    static StatusBanner Create(const char* objectName, int row);
};
