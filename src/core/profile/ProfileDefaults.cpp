#include "core/profile/ProfileDefaults.h"

namespace profile {
namespace {

// Appends make(i) for each missing position i up to `length`; notes what it did.
template <class List, class Make>
void Complete(List& list, int length, const std::string& name, Make make,
              std::vector<std::string>& completed, bool evenWhenEmpty = false) {
    const auto had = static_cast<int>(list.size());
    if ((had == 0 && !evenWhenEmpty) || had >= length) return;
    for (int i = had; i < length; ++i) list.push_back(make(i));
    completed.push_back(name + " (" + std::to_string(had) + " of " + std::to_string(length) + ")");
}

// The item record at `position` of its list: the first one unlocked.
template <class Item, class Type>
Item NewItem(int position) {
    return {static_cast<Type>(position), position == 0};
}

// A profile from before a chapter was added, whose player had got to the last level of the
// last chapter there was, finds the new chapter open, as the level page opens it for a list
// that is short in memory: the chapter added first follows that finished chapter.
void OpenChapterAfterFinished(MainData& main, std::size_t hadChapters,
                              std::vector<std::string>& completed) {
    if (hadChapters == 0 || hadChapters >= main.chapters.size()) return;
    const Chapter& finished = main.chapters[hadChapters - 1];
    if (!finished.unlocked || finished.levels.empty() || !finished.levels.back().unlocked) return;
    Chapter& added = main.chapters[hadChapters];
    added.unlocked = true;
    added.levels[0].unlocked = true;
    added.levels[0].rating = 0;
    completed.push_back("chapters[" + std::to_string(hadChapters) +
                        "] opened after the finished chapter before it");
}

}  // namespace

Level ProfileDefaults::NewLevel(bool firstChapter, int index) {
    Level level;
    level.levelId = firstChapter ? index + 1 : index;
    level.unlocked = firstChapter && index == 0;
    level.rating = firstChapter ? 0 : 3;
    level.tasks.assign(kTasksPerLevel, Task{});
    return level;
}

Chapter ProfileDefaults::NewChapter(bool firstChapter) {
    Chapter chapter;
    chapter.unlocked = firstChapter;
    for (int i = 0; i < kLevelsPerChapter; ++i) chapter.levels.push_back(NewLevel(firstChapter, i));
    return chapter;
}

Character ProfileDefaults::NewCharacter(int position) {
    Character character;
    character.characterType = static_cast<CharacterType>(position);
    character.selectedOutfitType = OutfitType::Outfit1;
    character.selectedFartType = FartType::Fart1;
    character.selectedStealthFartType = StealthFartType::StealthFart1;
    character.selectedSpecialItemType = SpecialItemType::SpecialItem1;
    for (int i = 0; i < kOutfitsPerCharacter; ++i)
        character.outfits.push_back(NewItem<Outfit, OutfitType>(i));
    return character;
}

std::vector<std::string> ProfileDefaults::CompleteShortLists(MainData& main) {
    std::vector<std::string> completed;
    const std::size_t hadChapters = main.chapters.size();
    Complete(
        main.chapters, kChapters, "chapters", [](int i) { return NewChapter(i == 0); }, completed);
    for (std::size_t c = 0; c < main.chapters.size(); ++c) {
        Chapter& chapter = main.chapters[c];
        const bool first = c == 0;
        const auto had = chapter.levels.size();
        // A chapter that lost every level is completed too: it is a damaged one, not a list
        // the facade has yet to create.
        Complete(
            chapter.levels, kLevelsPerChapter, "chapters[" + std::to_string(c) + "].levels",
            [first](int i) { return NewLevel(first, i); }, completed,
            /*evenWhenEmpty=*/true);
        // An open chapter has its first level open, as opening the chapter did.
        if (had == 0 && chapter.unlocked && !chapter.levels[0].unlocked) {
            chapter.levels[0].unlocked = true;
            chapter.levels[0].rating = 0;
        }
    }
    OpenChapterAfterFinished(main, hadChapters, completed);
    Complete(main.characters, kCharacters, "characters", NewCharacter, completed);
    for (std::size_t i = 0; i < main.characters.size(); ++i)
        Complete(main.characters[i].outfits, kOutfitsPerCharacter,
                 "characters[" + std::to_string(i) + "].outfits", NewItem<Outfit, OutfitType>,
                 completed);
    Complete(main.fartEffects, kFartEffects, "fartEffects", NewItem<FartEffect, FartType>,
             completed);
    Complete(main.stealthFartEffects, kStealthFartEffects, "stealthFartEffects",
             NewItem<StealthFartEffect, StealthFartType>, completed);
    Complete(main.specialItems, kSpecialItems, "specialItems",
             NewItem<SpecialItem, SpecialItemType>, completed);
    return completed;
}

}  // namespace profile
