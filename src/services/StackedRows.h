#pragma once

#include "platform/engine/GameObject.h"

// Lays the shown children of a list box one under the other from its top edge, `gap` apart
// and `padding` below the top; hidden children take no room. Returns the height the shown
// rows need, padding above and below included (0 when none shows).
float StackShownRows(engine::GameObject& box, float gap, float padding);

// The same, with the box made as tall as its shown rows first (it keeps its height when
// none shows): no empty band is left below the last row.
float FitBoxToShownRows(engine::GameObject& box, float gap, float padding);
