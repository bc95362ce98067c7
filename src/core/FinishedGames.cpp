#include "core/FinishedGames.h"

#include "core/GameLaunch.h"

namespace {
GameLaunch::FinishedGamesState& games() {
    return GameLaunch::state.finishedGames;
}
}  // namespace

void FinishedGames::SetRecorder(Recorder recorder) {
    games().recorder = std::move(recorder);
}

void FinishedGames::SetListener(Listener listener) {
    games().listener = std::move(listener);
}

void FinishedGames::GameBooked() {
    if (!games().recorder) return;
    auto game = games().recorder();
    if (!game) return;
    games().last = std::move(game);
    // The listener may set another one; it runs with its own copy of the game.
    if (const Listener listener = games().listener) listener(*games().last);
}

const std::optional<FinishedGameReplay>& FinishedGames::Last() {
    return games().last;
}
