#include "services/StatusBanner.h"

#include <algorithm>
#include <string_view>

#include "core/PlumvaleScenes.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using Scenes = LoadingScreen::PlumvaleScenes;

// Above the game's interface and the platform's own screens.
constexpr int kSortingOrder = 1100;
constexpr float kFontSize = 34;  // the least that reads on a phone in landscape
constexpr render::Color kBanner{150, 25, 25, 220};
constexpr render::Color kText{255, 255, 255, 255};

// Where a banner hangs, on the 1920 x 1080 canvas from its top-left corner: a free stretch of
// its scene that holds no control and no figure, wide enough for the longest text in two lines.
struct Place {
    engine::Vec2 centre;
    engine::Vec2 size;
};
struct ScenePlaces {
    std::string_view scene;
    Place rows[2];
};

// The menus keep their corner boxes (level, coins, settings, exit) and their buttons in the
// middle, so the banners sit side by side on the bottom strip between the corner buttons.
constexpr Place kMenuRows[2] = {{{575, 1015}, {740, 110}}, {{1345, 1015}, {740, 110}}};
constexpr ScenePlaces kPlaces[] = {
    // The level page's chapter tabs fill the bottom: one banner in the band between the level
    // cards and the tabs, the other under the hero column.
    {Scenes::ChooseLevelsScene, {{{1210, 870}, {1100, 70}}, {{306, 1003}, {560, 130}}}},
    // The street's top edge holds its tasks, points and pause button and its middle the road,
    // so the banners hang between the two, right of the task box (which reaches 760 units
    // and, with many tasks, further down).
    {Scenes::RecordGameScene, {{{1267, 216}, {900, 70}}, {{1267, 313}, {900, 70}}}},
};

const Place& PlaceFor(std::string_view scene, int row) {
    const int index = std::clamp(row, 0, 1);
    for (const ScenePlaces& places : kPlaces)
        if (places.scene == scene) return places.rows[index];
    return kMenuRows[index];
}

}  // namespace

StatusBanner StatusBanner::Create(const char* objectName, int row) {
    auto& root = engine::GameObject::Create(objectName);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.overrideSorting = true;
    root.AddComponent<ui::RectTransform>().Stretch();

    auto& banner = engine::GameObject::Create("Banner", &root);
    const Place& place = PlaceFor(engine::SceneManager::GetActiveScene().name(), row);
    const engine::Vec2 reference = ui::Canvas::kReferenceResolution;
    banner.AddComponent<ui::RectTransform>().SetAnchor(
        {place.centre.x / reference.x, 1 - place.centre.y / reference.y}, place.size);
    auto& backdrop = banner.AddComponent<ui::Image>();
    backdrop.color = kBanner;
    backdrop.raycastTarget = false;  // the game goes on under it

    auto& text = engine::GameObject::Create("Text", &banner);
    text.AddComponent<ui::RectTransform>().SetAnchor({0.5f, 0.5f}, place.size);
    auto& label = text.AddComponent<ui::Label>();
    label.fontSize = kFontSize;
    label.color = kText;
    return {root, label};
}
