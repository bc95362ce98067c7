#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/sdk/PlayerName.h"

namespace sdk {

// The small panel over the leaderboard where the player changes their name on the shared
// board: typed on a keyboard (Enter saves, Esc cancels, Backspace erases), or, with no
// keyboard, suggested from a few words of the player's language. The name is checked by the
// board's own rule before it is kept; a refused one says why under the field.
class NamePanel : public engine::Component {
public:
    static constexpr const char* kObjectName = "NamePanel";
    static constexpr const char* kRuleKey = "NamePanel.Rule";
    static void Open();

    // What a refused name is told, one sheet key per fault; none for a good name.
    static const char* FaultKey(PlayerName::Fault fault);
    // A name of two words of the current language (a quality and an animal), in the order
    // the language puts them.
    static std::vector<std::string> Suggestions();

    // Keeps the typed name and closes the panel, or says why it cannot be kept.
    void Save();
    // Puts a suggested name, other than the one shown, in the field.
    void Suggest();
};

}  // namespace sdk
