#pragma once

#include <array>
#include <string>

// One name for each sound event of the game: interface clicks, menu and chapter music,
// farts and the result sounds. It never reads the sound settings; the settings screens set
// the volumes (the chapter music alone sets its own).
class SoundManagerController {
public:
    SoundManagerController() = delete;

    static void ClickUiSound();
    static void ClickUiCloseCardSound();
    static void MenuBackgroundMusic();
    // Sets the music volume to 0.5 first, whatever the music setting; a chapter without
    // music plays none.
    static void BackgroundChapterMusic(int chapter);
    static void FartSound();
    static void StealthFartSound();
    static void FailureSound();
    static void LoseGameSound();
    static void WinGameSound();

private:
    static constexpr const char* UiClickSound = "click1";
    static constexpr const char* UiCloseCardSound = "close_level";
    static constexpr const char* UiBackgroundMusic = "menu_loop";
    static inline const std::array<std::string, 8> FartSounds = {
        "fart1", "fart2", "fart3", "fart4", "fart5", "fart6", "fart7", "fart8"};
    static inline const std::array<std::string, 2> StealthFartSounds = {"psh1", "psh2"};

    static void PlayPausable(const std::string& name);
};
