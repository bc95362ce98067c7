/*
 * Turns a scene into draw calls in two passes: a depth-first walk flattens the object tree into
 * entries carrying sort keys and an inherited outline, then a sort puts them in painting order.
 * Each draw repeats both passes and keeps nothing for the next frame. Entries hold plain pointers
 * into the scene, so they are good only while its components live.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/OutlineHighlight.h"
#include "platform/render/SortingLayers.h"

namespace render {

namespace {
void Gather(const engine::GameObject& object, const OutlineHighlight* outline,
            std::vector<WorldRenderer::Entry>& out) {
    // An inactive object ends the walk here, so its children are skipped with it.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        // Looked for in a pass of its own, so an outline covers its object's drawables whatever
        // the component order; if several are enabled, the last wins.
        if (auto* h = dynamic_cast<const OutlineHighlight*>(component.get());
            h && h->isActiveAndEnabled()) {
            outline = h;
        }
    }
    for (const auto& component : object.components()) {
        auto* d = dynamic_cast<Drawable*>(component.get());
        if (d && d->isActiveAndEnabled()) {
            out.push_back(
                {d, outline, SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder});
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Gather(*object.GetChild(i), outline, out);
}
}  // namespace

std::vector<WorldRenderer::Entry> WorldRenderer::Collect(const engine::Scene& scene) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Gather(*scene.GetRoot(i), nullptr, entries);
    // Order counts only within a layer: layer 0, order 9 comes before layer 1, order 0. The sort
    // is stable, so equal entries keep the walk's order, parents before children.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    return entries;
}

void WorldRenderer::Draw(const engine::Scene& scene, const ScreenRect& viewport, DrawList& out) {
    Camera* camera = Camera::main();
    if (!camera) return;
    out.viewportColor = camera->backgroundColor;
    const Affine2 toScreen = camera->WorldToScreen(viewport);
    DrawContext context(out, toScreen, toScreen.MeanScale());
    for (const Entry& e : Collect(scene)) {
        if (e.outline) {
            context.BeginOutline(e.outline->color, e.outline->widthPixels);
            e.drawable->Draw(context);
            context.EndOutline();
        }
        e.drawable->Draw(context);
    }
}

}  // namespace render
