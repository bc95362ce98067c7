#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

// A banner near the top of the screen (in the street below its top row, clear of the road),
// above every scene's interface and the platform's own screens, holding one line of text;
// the game goes on under it. Row 0 is the topmost, each further row one banner lower, so
// that two banners at once do not cover each other.
struct StatusBanner {
    engine::GameObject& root;
    ui::Label& label;

    static StatusBanner Create(const char* objectName, int row);
};
