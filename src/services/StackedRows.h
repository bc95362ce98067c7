#pragma once

#include "platform/engine/GameObject.h"

// Lays the shown children of a list box one under the other from its top edge, `gap` apart
// and `padding` below the top; hidden children take no room. Returns the height the shown
// rows need, padding above and below included (0 when none shows), so a box can be made as
// tall as its rows.
float StackShownRows(engine::GameObject& box, float gap, float padding);
