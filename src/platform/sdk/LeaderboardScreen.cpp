/*
 * Builds the leaderboard overlay and keeps its shared half up to date. Open decides once whether
 * the shared board is on: if not, the local scores take the whole width; if so, the two lists
 * stand side by side with a status line and a rename button. The local rows are filled once, at
 * opening. The shared rows are created empty, and ShowShared fills them by name, first from Open
 * and then from each Update while the shared board is on.
 */
#include "platform/sdk/LeaderboardScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/OverlayBuilder.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/KeyShortcut.h"

namespace sdk {

namespace {
// This device's player is kept under the name of the build setting; the screen calls them
// by the word of the player's language.
std::string ShownName(const std::string& stored) {
    // Only local rows pass through here; names on the shared board are shown as they come.
    if (stored == GameServices::PlayerName())
        return locale::Localization::Get(LeaderboardScreen::kPlayerKey);
    return stored;
}

// Rank 3 with 1200 points reads "3.  Player 0000   1200".
std::string RowText(std::int64_t rank, const std::string& name, std::int64_t score) {
    return std::to_string(rank) + ".  " + name + "   " + std::to_string(score);
}

// Where a column of rows goes: the whole width alone, or one half beside the shared board.
struct Column {
    float x;
    float width;
    float top;
    float step;
    float rowHeight;
    float fontSize;
};
constexpr Column kAlone{0.5f, 1200, 0.78f, 0.065f, 70, 48};
// The two halves differ only in x, so rows with the same number stand level with each other.
constexpr Column kLocalBeside{0.26f, 860, 0.70f, 0.058f, 60, 40};
constexpr Column kSharedBeside{0.74f, 860, 0.70f, 0.058f, 60, 40};
constexpr float kHeadingY = 0.79f;
constexpr float kStatusY = 0.09f;
// Under the local list: the player's name on the shared board and the button to change it.
constexpr float kNameY = 0.085f;
constexpr engine::Vec2 kNameAt{0.185f, kNameY};
constexpr engine::Vec2 kNameSize{600, 110};
constexpr engine::Vec2 kRenameAt{0.415f, kNameY};
constexpr engine::Vec2 kRenameSize{280, 140};

void AddHeading(engine::GameObject& screen, const char* name, const char* key, const Column& c) {
    OverlayBuilder::AddLabel(screen, name, "", {c.x, kHeadingY}, {c.width, 80}, 52).SetTextKey(key);
}

// Creates the rows hidden and without text, under numbered names from which ShowShared later finds
// them: prefix "Shared" gives Shared1, Shared2 and so on. y falls by one step per row, so the
// third shared row stands at 0.70 - 2 * 0.058 = 0.584.
void AddRows(engine::GameObject& screen, const std::string& prefix, const Column& c) {
    for (int i = 0; i < LeaderboardScreen::kRows; ++i) {
        const float y = c.top - c.step * static_cast<float>(i);
        OverlayBuilder::AddLabel(screen, prefix + std::to_string(i + 1), "", {c.x, y},
                                 {c.width, c.rowHeight}, c.fontSize)
            .gameObject()
            .SetActive(false);
    }
}
}  // namespace

void LeaderboardScreen::Open() {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    screen.AddComponent<LeaderboardScreen>();
    OverlayBuilder::AddLabel(screen, "Title", "", {0.5f, 0.9f}, {1200, 120}, 80)
        .SetTextKey("Profile.Leaderboard");
    // Read once, because the layout chosen from it stays for as long as this screen is open.
    const bool shared = SharedLeaderboard::IsOn();
    const Column& local = shared ? kLocalBeside : kAlone;
    if (shared) {
        AddHeading(screen, "LocalHeading", "Leaderboard.Local", kLocalBeside);
        AddHeading(screen, "SharedHeading", "Leaderboard.Shared", kSharedBeside);
        AddRows(screen, "Shared", kSharedBeside);
        OverlayBuilder::AddLabel(screen, "SharedEmpty", "", {kSharedBeside.x, 0.5f},
                                 {kSharedBeside.width, 100}, 48)
            .SetTextKey("Leaderboard.Empty");
        // The five status lines share one place, and each object is named by its own text key, so
        // ShowShared can switch them with the same constants.
        for (const char* key : {kLoadingKey, kOfflineKey, kOfflineNameKey, kRankKey, kNoRankKey}) {
            // The rank's line starts with long figures, so that it fits with real ones.
            OverlayBuilder::AddLabel(screen, key, "", {kSharedBeside.x, kStatusY},
                                     {kSharedBeside.width, 110}, 40)
                .SetTextKey(key, key == std::string(kRankKey)
                                     ? std::vector<std::string>{"10000", "Player 0000", "1000000"}
                                     : std::vector<std::string>{});
        }
        OverlayBuilder::AddLabel(screen, kNameKey, "", kNameAt, kNameSize, 40)
            .SetTextKey(kNameKey, {SharedLeaderboard::PlayerName()});
        auto& rename =
            OverlayBuilder::AddButton(screen, kRenameButton, "", kRenameAt, kRenameSize, [] {
                // Asked again at the press, since the answer may have changed after the screen was
                // built.
                if (SharedLeaderboard::IsOn()) NamePanel::Open();
            });
        auto& caption = OverlayBuilder::CaptionOf(rename);
        caption.fontSize = 46;
        caption.SetTextKey("Leaderboard.ChangeName");
        // Requested at each opening; Update then shows whatever SharedLeaderboard holds from frame
        // to frame.
        SharedLeaderboard::RefreshBoard();
    }
    // A row's rank is simply its position in this list, so the list has to come with the best
    // score first.
    const auto best = GameServices::BestScores(GameServices::LeaderboardId(), kRows);
    if (best.empty())
        OverlayBuilder::AddLabel(screen, "Empty", "", {local.x, 0.5f}, {local.width, 100}, 56)
            .SetTextKey("Leaderboard.Empty");
    for (std::size_t i = 0; i < best.size(); ++i) {
        const float y = local.top - local.step * static_cast<float>(i);
        OverlayBuilder::AddLabel(
            screen, "Row" + std::to_string(i + 1),
            RowText(static_cast<std::int64_t>(i + 1), ShownName(best[i].player), best[i].score),
            {local.x, y}, {local.width, local.rowHeight}, local.fontSize);
    }
    auto& close = OverlayBuilder::AddButton(screen, "Close", "X", {0.94f, 0.9f}, {150, 150},
                                            [screen = engine::Ref<engine::GameObject>(&screen)] {
                                                // The Ref guards against a press that comes after
                                                // the screen has already gone.
                                                if (screen)
                                                    engine::GameObject::Destroy(screen.get());
                                            });
    close.gameObject().AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
    // Runs last, when the labels exist, so that the right status line is chosen before the first
    // Update instead of all five lying on top of each other.
    if (shared) screen.GetComponent<LeaderboardScreen>()->ShowShared();
}

void LeaderboardScreen::Update() {
    if (SharedLeaderboard::IsOn()) ShowShared();
}

engine::GameObject* LeaderboardScreen::Child(const std::string& name) const {
    return gameObject().Find(name);
}

// Copies the present state of SharedLeaderboard into the labels. It runs every frame while the
// board is on, so each text is compared first and set only when it differs.
void LeaderboardScreen::ShowShared() {
    const auto& top = SharedLeaderboard::Top();
    const bool loaded = SharedLeaderboard::BoardLoaded();
    const bool offline = SharedLeaderboard::Reachability() == SharedLeaderboard::Reach::Offline;
    for (int i = 0; i < kRows; ++i) {
        auto* row = Child("Shared" + std::to_string(i + 1));
        if (!row) continue;
        // With 3 entries, rows 1 to 3 are shown and the rest are hidden, so a board that shrinks
        // leaves no old rows behind.
        const bool shown = static_cast<std::size_t>(i) < top.size();
        row->SetActive(shown);
        if (!shown) continue;
        const auto& entry = top[static_cast<std::size_t>(i)];
        auto* label = row->GetComponent<ui::Label>();
        const std::string text = RowText(entry.rank, entry.name, entry.experience);
        if (label->text != text) label->SetText(text);
    }
    const auto mine = SharedLeaderboard::Mine();
    const auto show = [this](const char* name, bool shown) {
        if (auto* object = Child(name)) object->SetActive(shown);
    };
    // Waits for a loaded board, so that a list still on its way is not called empty.
    show("SharedEmpty", loaded && top.empty());
    // Offline wins: a board read earlier may be out of date, and the player should know
    // their games wait.
    const bool nameWaits = SharedLeaderboard::NameWaits();
    // The five conditions exclude each other and cover every case, so exactly one line shows.
    // Offline with a name waiting gives kOfflineNameKey, even if a board was loaded earlier;
    // online and loaded without an entry for the player gives kNoRankKey.
    show(kOfflineKey, offline && !nameWaits);
    show(kOfflineNameKey, offline && nameWaits);
    show(kLoadingKey, !offline && !loaded);
    show(kRankKey, !offline && loaded && mine.has_value());
    show(kNoRankKey, !offline && loaded && !mine.has_value());
    if (auto* object = Child(kNameKey)) {
        auto* name = object->GetComponent<ui::Label>();
        // The name can change while the screen is open, so the label follows it here.
        if (const std::vector<std::string> args = {SharedLeaderboard::PlayerName()};
            name->textArgs() != args)
            name->SetTextKey(kNameKey, args);
    }
    if (mine) {
        auto* label = Child(kRankKey)->GetComponent<ui::Label>();
        // Rank, name and experience, in the same order as the sample figures given in Open, which
        // the first real entry replaces.
        const std::vector<std::string> args = {std::to_string(mine->rank), mine->name,
                                               std::to_string(mine->experience)};
        if (label->textArgs() != args) label->SetTextKey(kRankKey, args);
    }
}

}  // namespace sdk
