#pragma once

// The street components' tutorial flags as the tutorial steps drive them.
class TutorialFlags {
public:
    // Traffic, pavement and bystander stay idle: nothing comes by itself while a step runs.
    static void HoldStreetIdle();
};
