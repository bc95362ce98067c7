// The frame loop and flags come with the engine; until then the game only starts and stops.
int main() { return 0; }
