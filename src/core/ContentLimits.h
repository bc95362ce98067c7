#pragma once

// The shape of the level game, read from the content's chapters: how many chapters there
// are and how many playable levels each has. Before the content is read (a profile created
// by a tool or test without content) it is the shape the game ships with.
class ContentLimits {
public:
    static int ChapterCount();
    // Playable levels of a chapter; the first chapter has the tutorial level after them.
    static int LevelsPerChapter();

    static int LastChapter() { return ChapterCount() - 1; }
    static int LastLevel() { return LevelsPerChapter() - 1; }
    // The index of the tutorial level in the first chapter.
    static int TutorialLevel() { return LevelsPerChapter(); }
    static bool IsLastLevel(int chapter, int level) {
        return chapter == LastChapter() && level == LastLevel();
    }
};
