#pragma once

namespace backend {

// ALSA's library prints its own lines to stderr while SDL looks for a sound card (eight of
// them on a machine without one), before the game's one "no audio device" line says the
// same. When SDL's ALSA driver is the one in use, and so has loaded the library, this turns
// those lines off; it loads nothing itself.
void SilenceAlsaMessages();

}  // namespace backend
