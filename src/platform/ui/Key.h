#pragma once

namespace ui {

// The keys the game answers: Space holds the fart button, S the stealth-fart button,
// Escape pauses or goes back; Enter confirms and Backspace erases in a text field.
enum class Key { Space, S, Escape, Enter, Backspace };

}  // namespace ui
