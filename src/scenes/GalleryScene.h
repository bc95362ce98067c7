#pragma once

#include "platform/engine/Scene.h"

namespace scenes {

// The gallery of everything the game can draw and touch: every kind of shape, sorting
// layers, a skeleton playing each animation, particles, each interface control, a tween
// and a line of text in each of the game's 13 languages. Its layout is content
// (layouts/Gallery.json); the builder wires the controller's fields by object path.
void BuildGalleryScene(engine::Scene& scene);

}  // namespace scenes
