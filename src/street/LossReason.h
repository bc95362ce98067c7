#pragma once

// Why a game was lost, for the lose panel to tell the player. The fart bar's loss flag has
// exactly these two causes; None until it is raised.
enum class LossReason {
    None,
    BarBurst,       // the fart bar filled up
    CaughtFarting,  // the fart button was held with no car on the road to cover the noise
};
