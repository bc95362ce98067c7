#pragma once

#include <string>

namespace render {

class Drawable;
class JsonReader;

// Registers the drawing model's component kinds for templates: SpriteRenderer,
// BoxCollider2D, Camera, SkeletonAnimation, ParticleSystem, OutlineHighlight.
class RenderComponents {
public:
    static void Register();

    // "sortingLayer" (a known layer) and "sortingOrder", shared by every drawable.
    struct Sorting {
        std::string layer = "Default";
        int order = 0;
        void Read(JsonReader& members);
        void ApplyTo(Drawable& drawable) const;
    };
};

}  // namespace render
