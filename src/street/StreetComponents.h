#pragma once

// The street's component kinds that object templates may name ("CloudScript"). Register them
// once at start-up, before the templates load.
class StreetComponents {
public:
    static void Register();
};
