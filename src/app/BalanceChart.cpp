/*
 * Draws the balance report as two stacked panels, win rates above and median game times below,
 * with a group of bars per level. Draw first reads which chapters the rows hold, as their number
 * fixes the slot width; panels, grid and goal bands then go into the list, and the bars last. Pen
 * gathers the shapes in its DrawList, while Panel turns a value into a pixel position. Coordinates
 * are pixels with y growing downwards.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

namespace app {

namespace {

using render::Color;

constexpr Color kBackground{250, 250, 247, 255};
constexpr Color kPanel{255, 255, 255, 255};
constexpr Color kGrid{222, 222, 218, 255};
constexpr Color kGoalBand{60, 170, 90, 40};
constexpr Color kInk{40, 40, 40, 255};
// Indexed by the numeric value of BalanceGame::Player, like the labels below, so both arrays must
// keep the enum's order.
constexpr Color kPlayerColour[BalanceGame::kPlayers] = {
    {52, 101, 164, 255}, {230, 126, 34, 255}, {117, 80, 123, 255}};
constexpr const char* kPlayerLabel[BalanceGame::kPlayers] = {"perfect", "human-like",
                                                             "screen-only"};

constexpr float kLeft = 90, kRight = 30;
constexpr float kSlotsPerChapter = 9;  // eight levels and the record game
constexpr float kLongestMinutes = 8;

struct Pen {
    render::DrawList list;

    void Rect(float x, float y, float w, float h, Color color) {
        render::Mesh mesh;
        const auto a = mesh.Add({x, y}, color);
        const auto b = mesh.Add({x + w, y}, color);
        const auto c = mesh.Add({x + w, y + h}, color);
        const auto d = mesh.Add({x, y + h}, color);
        mesh.Triangle(a, b, c);
        mesh.Triangle(a, c, d);
        list.AddMesh(mesh, render::Affine2{}, Color{});
    }
    // Text in a box given in pixels (top-left and size).
    void Text(std::string text, float x, float y, float w, float h, float size,
              render::TextAlignment alignment = render::TextAlignment::UpperLeft,
              bool bold = false) {
        render::TextDraw t;
        t.text = std::move(text);
        t.size = size;
        t.color = kInk;
        t.bold = bold;
        t.wrap = false;
        t.alignment = alignment;
        // The box is stored with y negated, which swaps top and bottom, so that boxMin stays the
        // smaller corner: y 14 and height 34 give -48 to -14, and the y-flip in `place` turns that
        // back into 14 to 48.
        t.boxMin = {x, -(y + h)};
        t.boxMax = {x + w, -y};
        t.place = render::Affine2{1, 0, 0, -1, 0, 0};
        list.AddText(std::move(t));
    }
};

struct Panel {
    float top, height, maxValue;
    // Zero lies on the panel's bottom edge and maxValue on its top; the clamp keeps values beyond
    // them inside. In the times panel 240 s of 480 gives 460 + 340 - 170 = 630.
    float Y(float value) const {
        return top + height - height * std::clamp(value / maxValue, 0.0f, 1.0f);
    }
};

}  // namespace

render::DrawList BalanceChart::Draw(const BalanceReport& report) {
    Pen pen;
    pen.list.clearColor = kBackground;
    pen.list.viewportColor = kBackground;
    pen.list.viewport = {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};

    // Keyed by number, so a chapter counts once and chapters stand in ascending order whatever the
    // order of the rows.
    std::map<int, std::string> chapters;
    for (const auto& row : report.rows()) chapters[row.chapter] = row.chapterName;
    const float plotWidth = kWidth - kLeft - kRight;
    // At least one slot, so an empty report does not divide by zero; two chapters make 18 slots of
    // 1480 / 18, about 82 pixels.
    const float slots = std::max<float>(1, kSlotsPerChapter * static_cast<float>(chapters.size()));
    const float slot = plotWidth / slots;
    const Panel wins{70, 300, 1};
    // Longer medians (a record game that never ends) reach the top of the panel.
    const Panel times{460, 340, kLongestMinutes * 60};

    pen.Text("Balance: win rate and median game time per level (perfect, human-like, screen-only)",
             kLeft, 14, plotWidth, 34, 22, render::TextAlignment::UpperLeft, true);
    for (int p = 0; p < BalanceGame::kPlayers; ++p) {
        const float x = kWidth - kRight - 500 + static_cast<float>(p) * 170;
        pen.Rect(x, 22, 18, 18, kPlayerColour[p]);
        pen.Text(kPlayerLabel[p], x + 24, 16, 140, 30, 18);
    }
    for (const Panel* panel : {&wins, &times}) {
        pen.Rect(kLeft, panel->top, plotWidth, panel->height, kPanel);
    }
    // Grid and goals.
    for (int percent = 0; percent <= 100; percent += 20) {
        const float y = wins.Y(static_cast<float>(percent) / 100);
        pen.Rect(kLeft, y, plotWidth, 1, kGrid);
        pen.Text(fmt::format("{}%", percent), 0, y - 12, kLeft - 10, 24, 16,
                 render::TextAlignment::MiddleRight);
    }
    for (int minute = 0; minute * 60 <= times.maxValue; ++minute) {
        const float y = times.Y(static_cast<float>(minute) * 60);
        pen.Rect(kLeft, y, plotWidth, 1, kGrid);
        pen.Text(fmt::format("{} min", minute), 0, y - 12, kLeft - 10, 24, 16,
                 render::TextAlignment::MiddleRight);
    }
    pen.Text(
        "win rate (goals of the human-like player: 95 % or more on a chapter's first level, "
        "falling to 65 to 80 % on its last; the perfect player wins every game)",
        kLeft, wins.top - 24, 1300, 22, 16);
    pen.Text(
        "median game time (longer ones reach the top; shaded: the human-like player's goals, "
        "levels 45 s to 3 min, record game 2 to 6 min)",
        kLeft, times.top - 24, 1300, 22, 16);

    int index = 0;
    for (const auto& [chapter, name] : chapters) {
        const float x0 = kLeft + static_cast<float>(index++) * kSlotsPerChapter * slot;
        // The goals of this chapter's levels and of its record game, as bands.
        const float levelsWidth = (kSlotsPerChapter - 1) * slot;
        // Y falls as the value grows, so the upper goal limit gives the band's top edge and the
        // difference its height: 180 s lies at 672.5 and 45 s at about 768.1.
        pen.Rect(x0, times.Y(180), levelsWidth, times.Y(45) - times.Y(180), kGoalBand);
        pen.Rect(x0 + levelsWidth, times.Y(360), slot, times.Y(120) - times.Y(360), kGoalBand);
        pen.Rect(x0, wins.Y(1), slot, wins.Y(0.95f) - wins.Y(1), kGoalBand);
        pen.Rect(x0 + levelsWidth - slot, wins.Y(0.8f), slot, wins.Y(0.65f) - wins.Y(0.8f),
                 kGoalBand);
        // The index was already raised above, so this holds from the second chapter on and the
        // first gets no divider.
        if (index > 1) {
            pen.Rect(x0, wins.top, 1, wins.height, kInk);
            pen.Rect(x0, times.top, 1, times.height, kInk);
        }
        pen.Text(name, x0, times.top + times.height + 30, kSlotsPerChapter * slot, 30, 18,
                 render::TextAlignment::UpperCenter, true);
        for (int s = 0; s < kSlotsPerChapter; ++s) {
            const std::string label = s + 1 < kSlotsPerChapter ? std::to_string(s + 1) : "R";
            pen.Text(label, x0 + static_cast<float>(s) * slot, times.top + times.height + 4, slot,
                     24, 14, render::TextAlignment::UpperCenter);
        }
    }
    std::map<int, int> chapterSlot;
    index = 0;
    // Places follow the order of the chapters, not their numbers: chapters 2 and 5 take places 0
    // and 1.
    for (const auto& entry : chapters) chapterSlot[entry.first] = index++;
    for (const auto& row : report.rows()) {
        // Levels count from 0, so level 0 stands over the label 1; the record game takes slot 8,
        // which no level may reach.
        const int s = row.level ? *row.level : static_cast<int>(kSlotsPerChapter) - 1;
        const int p = static_cast<int>(row.player);
        // The three bars start at 0.12, 0.38 and 0.64 of the slot and the last ends at 0.90, so
        // they touch each other but leave a gap to the next slot.
        const float x = kLeft +
                        (static_cast<float>(chapterSlot[row.chapter]) * kSlotsPerChapter +
                         static_cast<float>(s)) *
                            slot +
                        slot * (0.12f + 0.26f * static_cast<float>(p));
        const float w = slot * 0.26f;
        if (row.level) {
            const float y = wins.Y(row.winRate());
            pen.Rect(x, y, w, wins.top + wins.height - y, kPlayerColour[p]);
        }
        const float y = times.Y(row.medianSeconds);
        pen.Rect(x, y, w, times.top + times.height - y, kPlayerColour[p]);
    }
    return pen.list;
}

}  // namespace app
