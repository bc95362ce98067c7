#pragma once

namespace ui {

// The keys the game answers: Space holds the fart button, S the stealth-fart button,
// Escape pauses or goes back.
enum class Key { Space, S, Escape };

}  // namespace ui
