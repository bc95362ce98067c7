/*
 * Serves every profile accessor from four cached records in the launch state and keeps their JSON
 * texts in the preferences store. The first use of a record reads it, puts aside what can't be
 * parsed, fills short lists, corrects numbers out of range and stores the result. Whole-field
 * setters go through Write; setters for one list entry edit the cached record in place and then
 * call SaveRecord themselves. A save is skipped when the same text was last written to the same
 * store. CheckData must run before other accessors, because a record already in memory is not read
 * again after the migration.
 */
#include "core/Profile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/ArgumentOutOfRange.h"
#include "core/GameLaunch.h"
#include "core/profile/ProfileDefaults.h"
#include "core/profile/ProfileFormat.h"
#include "core/profile/ProfileJson.h"
#include "core/profile/ProfileRanges.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

using profile::ProfileJson;

// Ties a record type to its store key and its cache, so the load and save templates need nothing
// but the type. The general form is only declared: a record without a specialization below fails
// to compile instead of sharing another record's key.
template <class Record>
struct Slot;

template <>
struct Slot<profile::MainData> {
    static constexpr std::string_view key = Profile::MainDataKey;
    // A pointer to member, not the address of a cache: Cache() applies it to the launch state at
    // the time of each call.
    static constexpr auto cache = &GameLaunch::ProfileState::main;
};
template <>
struct Slot<profile::PlayerData> {
    static constexpr std::string_view key = Profile::PlayerDataKey;
    static constexpr auto cache = &GameLaunch::ProfileState::player;
};
template <>
struct Slot<profile::LimitsData> {
    static constexpr std::string_view key = Profile::LimitsDataKey;
    static constexpr auto cache = &GameLaunch::ProfileState::limits;
};
template <>
struct Slot<profile::TimersData> {
    static constexpr std::string_view key = Profile::TimersDataKey;
    static constexpr auto cache = &GameLaunch::ProfileState::timers;
};

// The record's place in the launch state.
template <class Record>
GameLaunch::RecordCache<Record>& Cache() {
    return GameLaunch::state.profile.*Slot<Record>::cache;
}

// Asked for anew on each call and never held here, so reads and writes go to whichever store
// Preferences has in use at that moment.
prefs::PreferencesStore& Store() {
    return prefs::Preferences::Store();
}

// Whether the record's last written text went to the store in use now.
template <class Record>
bool WrittenToCurrentStore() {
    // SaveRecord notes the generation together with the text it wrote. Once the two generations
    // differ, the remembered text says nothing about the present store, and the next save writes
    // the record even if its text is the same.
    return Cache<Record>().store == prefs::Preferences::Generation();
}

// Keeps a value that could not be read, exactly as stored, under "<key>.unreadable" (or
// ".unreadable.2" and on when that is taken by an earlier, different value). Nothing else
// ever writes these keys.
std::string KeepUnreadable(std::string_view key, const prefs::StoredValue& original) {
    // Bounds the search, so a profile that keeps going bad in new ways can't fill the store with
    // copies.
    constexpr int kMaxCopies = 100;
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string name(key);
        name.append(".unreadable");
        // The first copy has no number: for "MainData" the names run "MainData.unreadable",
        // "MainData.unreadable.2", "MainData.unreadable.3" and so on up to 100.
        if (n > 1) name.append(".").append(std::to_string(n));
        const auto kept = Store().GetStored(name);
        if (!kept) {
            Store().SetStored(name, original);
            return name;
        }
        // The same value was kept before, so its name is reused. Without this check the same bad
        // text met again would take up a new name each time.
        if (*kept == original) return name;
    }
    // All names are taken by other values. The empty name tells ReportUnreadable that no copy was
    // made; earlier copies are not overwritten to make room.
    return {};
}

// Reads the value under the key and hands back both the parsed record and, through original, the
// raw value as it was found. GetData needs the raw value for KeepUnreadable, so original is filled
// on both paths.
template <class Record>
profile::ReadResult<Record> ReadStored(std::string_view key, prefs::StoredValue& original) {
    if (auto text = Store().GetString(key)) {
        // The text is moved into original first and parsed from there, since text itself no longer
        // holds it after the move.
        original = {prefs::StoredValue::Kind::Text, std::move(*text)};
        return ProfileJson::Read<Record>(original.bytes);
    }
    // Another kind of value (a number, binary data): nothing of the record can be read from
    // it, and it is kept as it is.
    original = Store().GetStored(key).value_or(prefs::StoredValue{});
    profile::ReadResult<Record> result;
    // An empty member name means the value as a whole, not one field; ReportUnreadable words its
    // line accordingly. The record stays at its defaults, and the problem entry makes GetData keep
    // the original before it stores those defaults.
    result.problems.push_back({"", "expected JSON text, found " + original.Describe()});
    return result;
}

// Lists that are there but shorter than a new player's would send an index the game uses
// outside its list, in every game: they get the missing default entries, with one line.
bool CompleteShortLists(std::string_view key, profile::MainData& main) {
    // Fills the lists inside main and returns a description of each one it completed. An empty
    // result means nothing changed, so GetData has no reason to store the record again.
    const auto completed = profile::ProfileDefaults::CompleteShortLists(main);
    if (completed.empty()) return false;
    std::string line = "Profile: stored \"" + std::string(key) +
                       "\" has lists shorter than a new profile's; their missing entries start "
                       "from the defaults: ";
    for (std::size_t i = 0; i < completed.size(); ++i) line += (i ? ", " : "") + completed[i];
    engine::Log::Warning(line);
    return true;
}
// Overload resolution prefers the plain function above for MainData; the other records land here.
// This lets GetData call CompleteShortLists for any record type, and false means there is nothing
// to store.
template <class Record>
bool CompleteShortLists(std::string_view, Record&) {
    return false;
}

// Keeps the highest player level equal to the number of entries in PlayerLevels, now 13. Adding or
// removing a threshold without changing kMaxPlayerLevel stops the build, so the range and the
// table can't drift apart.
static_assert(static_cast<std::size_t>(profile::ProfileRanges::kMaxPlayerLevel) ==
              Profile::PlayerLevels.size());

// A number outside the range the game uses it in (a negative experience, a daily-reward
// day of 0) is brought to the nearest end of it, with one line naming each one.
template <class Record>
bool BringIntoRange(std::string_view key, Record& record) {
    // Corrects the record in place and returns one description for each number it changed; the
    // caller learns from the return value whether the record must be stored again.
    const auto repaired = profile::ProfileRanges::BringIntoRange(record);
    if (repaired.empty()) return false;
    std::string line = "Profile: stored \"" + std::string(key) +
                       "\" has numbers outside their range; each is brought to the nearest "
                       "value in it: ";
    for (std::size_t i = 0; i < repaired.size(); ++i) line += (i ? ", " : "") + repaired[i];
    engine::Log::Warning(line);
    return true;
}

// Logs one error line per problem. GetData calls it after KeepUnreadable because the line names
// the key under which the original can be found.
void ReportUnreadable(std::string_view key, const profile::ReadProblem& problem,
                      const std::string& keptUnder) {
    std::string line = "Profile: stored \"" + std::string(key) + "\" ";
    line += problem.member.empty() ? std::string("text") : "member \"" + problem.member + "\"";
    line += " could not be read (" + problem.expected +
            "); what could not be read starts from its default. ";
    line += keptUnder.empty() ? std::string("The original text could not be kept.")
                              : "The original text is kept under \"" + keptUnder + "\".";
    engine::Log::Error(line);
}

// Finds one level by its chapter and its place in that chapter's list. The chapter index is
// checked first, so the level index is only ever tested against the list of a chapter that exists.
// Both checks report the caller's operation name. The result refers into the cached record:
// assigning to it changes the record, but nothing is stored until SaveRecord runs.
profile::Level& LevelAt(profile::MainData& main, int chapter, int level,
                        std::string_view operation) {
    return CheckedAt(CheckedAt(main.chapters, chapter, operation).levels, level, operation);
}

}  // namespace

// ---- loading and saving ------------------------------------------------------------------

template <class Record>
Record Profile::GetData(std::string_view key) {
    // With no stored value there is nothing to repair or report, so the defaults are written and
    // returned at once. An existing value of the wrong kind still counts as present and goes
    // through ReadStored.
    if (!Store().HasKey(key)) {
        Record fresh{};
        Store().SetString(key, ProfileJson::Write(fresh));
        return fresh;
    }
    prefs::StoredValue original;
    auto result = ReadStored<Record>(key, original);
    // A stale reference is only a warning: by itself it neither keeps a copy of the original nor
    // causes the record to be stored again.
    for (const auto& stale : result.staleReferences)
        engine::Log::Warning("Profile: stored \"" + std::string(key) + "\" member " + stale +
                             "; it is left empty.");
    if (!result.problems.empty()) {
        // The copy must be made before the SetString further down, which replaces the only other
        // instance of the original under this key. One copy serves all problems of the record,
        // however many lines are logged.
        const std::string keptUnder = KeepUnreadable(key, original);
        for (const auto& problem : result.problems) ReportUnreadable(key, problem, keptUnder);
    }
    // Both repairs run as statements of their own. Written straight into the condition below, they
    // would be skipped by short-circuit evaluation whenever an earlier part was already true.
    // Lists are completed first, so the added entries pass through the range check too.
    const bool completed = CompleteShortLists(key, result.record);
    const bool repaired = BringIntoRange(key, result.record);
    // What could be read is stored at once, so the next launch reads it cleanly.
    if (!result.problems.empty() || completed || repaired)
        Store().SetString(key, ProfileJson::Write(result.record));
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // record, lists included, would be copied.
    return std::move(result.record);
}

// Hands out a reference that callers may write through, so it marks the record as changed before
// knowing whether they will. A plain getter therefore sets the mark as well; SaveRecord's text
// comparison then finds out whether anything really differs.
template <class Record>
Record& Profile::Loaded() {
    Cache<Record>().changed = true;
    auto& record = Cache<Record>().record;
    // Read from the store once, then served from memory until the cached record is emptied. A
    // value changed directly in the store is not noticed in between.
    if (!record) record = GetData<Record>(Slot<Record>::key);
    return *record;
}

template <class Record>
void Profile::SaveRecord() {
    // Loads the record if needed and turns all of it into text, so even a single changed number
    // costs writing out the whole record.
    std::string text = ProfileJson::Write(Loaded<Record>());
    auto& last = Cache<Record>();
    // Must come after the call to Loaded above, which sets the mark. Cleared earlier, it would be
    // true again at once and SaveAgain could never take its short way out.
    last.changed = false;
    // Both conditions are needed: equal text alone could have gone to a different store. GetData
    // doesn't fill in the remembered text, so the comparison is against the last save made here,
    // not against what was loaded.
    if (WrittenToCurrentStore<Record>() && last.text == text) return;
    Store().SetString(Slot<Record>::key, text);
    last.store = prefs::Preferences::Generation();
    // Remembered only after the store was given the text, and moved last because SetString still
    // needs it.
    last.text = std::move(text);
}

// Saves on request without building the text when no one has touched the record since its last
// save. If it was merely read, the mark is set, SaveRecord builds the text, finds it equal and
// leaves the store alone.
template <class Record>
void Profile::SaveAgain() {
    // Right after a setter's own save nothing has reached the record: its text is stored.
    if (!Cache<Record>().changed && WrittenToCurrentStore<Record>()) return;
    SaveRecord<Record>();
}

// The pointer to member supplies both the record, and with it the key and cache, and the field to
// set. Value is deduced from both arguments, so they must have exactly the same type: a
// std::int32_t field given a long long does not compile.
template <class Record, class Value>
void Profile::Write(Value Record::*field, Value value) {
    Loaded<Record>().*field = std::move(value);
    SaveRecord<Record>();
}

// The returned reference is dropped on purpose; the call is made for its side effect of loading
// the record, or creating it when its key is absent.
void Profile::CheckMainData() {
    Loaded<MainData>();
}
void Profile::CheckPlayerData() {
    Loaded<PlayerData>();
}
void Profile::CheckLimitsData() {
    Loaded<LimitsData>();
}
void Profile::CheckTimersData() {
    Loaded<TimersData>();
}

void Profile::CheckData() {
    // Runs before the four loads because each record stays in memory once read: a migration after
    // them would change the store without reaching the records in use.
    profile::ProfileFormat::Migrate();
    CheckMainData();
    CheckPlayerData();
    CheckLimitsData();
    CheckTimersData();
}

// Each flag selects one record, and the records are saved independently of each other.
void Profile::Save(bool main, bool player, bool limits, bool timers) {
    if (main) SaveAgain<MainData>();
    if (player) SaveAgain<PlayerData>();
    if (limits) SaveAgain<LimitsData>();
    if (timers) SaveAgain<TimersData>();
}

// Only the four record keys go. Copies put aside under ".unreadable" names and other preferences,
// such as the introduction flags, remain.
void Profile::DeleteAll() {
    for (auto key : {MainDataKey, PlayerDataKey, LimitsDataKey, TimersDataKey})
        Store().DeleteKey(key);
}

// ---- MainData ------------------------------------------------------------------------------

namespace {
// Lower bound for the setters that call it: -5 becomes 0, while 7 stays 7. Setters that don't call
// it pass the number on as given.
std::int32_t AtLeastZero(std::int32_t value) {
    return value <= 0 ? 0 : value;
}
}  // namespace

std::string Profile::SceneToLoad() {
    return Loaded<MainData>().sceneToLoad;
}
void Profile::SetSceneToLoad(std::string value) {
    Write(&MainData::sceneToLoad, std::move(value));
}

std::string Profile::TasksObjectivesAchieved() {
    return Loaded<MainData>().tasksObjectivesAchieved;
}
void Profile::SetTasksObjectivesAchieved(std::string value) {
    Write(&MainData::tasksObjectivesAchieved, std::move(value));
}

// The leading :: is needed: inside Profile the plain name ChapterData means this method and hides
// the global type. GameType below has the same clash.
AssetRef<::ChapterData> Profile::ChapterData() {
    return Loaded<MainData>().chapterData;
}
void Profile::SetChapterData(AssetRef<::ChapterData> value) {
    Write(&MainData::chapterData, std::move(value));
}

std::vector<Profile::FartEffect> Profile::FartEffects() {
    return Loaded<MainData>().fartEffects;
}
// Replaces the whole list and doesn't check its length. GetFartEffect and SetFartEffect use the
// type's value as an index into it, so entries must be in that order, and a type beyond the end
// makes them throw.
void Profile::SetFartEffects(std::vector<FartEffect> value) {
    Write(&MainData::fartEffects, std::move(value));
}

std::vector<Profile::StealthFartEffect> Profile::StealthFartEffects() {
    return Loaded<MainData>().stealthFartEffects;
}
void Profile::SetStealthFartEffects(std::vector<StealthFartEffect> value) {
    Write(&MainData::stealthFartEffects, std::move(value));
}

std::vector<Profile::SpecialItem> Profile::SpecialItems() {
    return Loaded<MainData>().specialItems;
}
void Profile::SetSpecialItems(std::vector<SpecialItem> value) {
    Write(&MainData::specialItems, std::move(value));
}

std::int32_t Profile::VehiclesCaught() {
    return Loaded<MainData>().vehiclesCaught;
}
void Profile::SetVehiclesCaught(std::int32_t value) {
    Write(&MainData::vehiclesCaught, value);
}

std::int32_t Profile::SubsidiariesCaught() {
    return Loaded<MainData>().subsidiariesCaught;
}
void Profile::SetSubsidiariesCaught(std::int32_t value) {
    Write(&MainData::subsidiariesCaught, AtLeastZero(value));
}

std::int32_t Profile::SidewalksCaught() {
    return Loaded<MainData>().sidewalksCaught;
}
void Profile::SetSidewalksCaught(std::int32_t value) {
    Write(&MainData::sidewalksCaught, value);
}

::GameType Profile::GameType() {
    return Loaded<MainData>().gameType;
}
void Profile::SetGameType(::GameType value) {
    Write(&MainData::gameType, value);
}

Profile::CharacterType Profile::SelectedCharacter() {
    return Loaded<MainData>().selectedCharacter;
}
void Profile::SetSelectedCharacter(CharacterType value) {
    Write(&MainData::selectedCharacter, value);
}

std::vector<Profile::Character> Profile::Characters() {
    return Loaded<MainData>().characters;
}
// The list is indexed by CharacterType in GetCharacter and SetCharacter, so the order of the
// entries matters as well as their content.
void Profile::SetCharacters(std::vector<Character> value) {
    Write(&MainData::characters, std::move(value));
}

std::int32_t Profile::SelectedLevel() {
    return Loaded<MainData>().selectedLevel;
}
void Profile::SetSelectedLevel(std::int32_t value) {
    Write(&MainData::selectedLevel, AtLeastZero(value));
}

std::int32_t Profile::SelectedChapter() {
    return Loaded<MainData>().selectedChapter;
}
void Profile::SetSelectedChapter(std::int32_t value) {
    Write(&MainData::selectedChapter, AtLeastZero(value));
}

std::int32_t Profile::Scores() {
    return Loaded<MainData>().scores;
}
void Profile::SetScores(std::int32_t value) {
    Write(&MainData::scores, AtLeastZero(value));
}

std::int32_t Profile::ChapterPage() {
    return Loaded<MainData>().chapterPage;
}
void Profile::SetChapterPage(std::int32_t value) {
    Write(&MainData::chapterPage, AtLeastZero(value));
}

std::int32_t Profile::Coins() {
    return Loaded<MainData>().coins;
}
void Profile::SetCoins(std::int32_t value) {
    Write(&MainData::coins, AtLeastZero(value));
}

// Changes the cached record while reading. The correction isn't written here, but it is part of
// the text the next MainData save produces, whichever setter causes it.
std::int32_t Profile::PlayerLevel() {
    auto& main = Loaded<MainData>();
    if (main.level <= 0) main.level = 1;
    return main.level;
}
// Levels count from 1, so the lower bound is 1 and not AtLeastZero's 0: both 0 and -3 are stored
// as 1, and 4 stays 4.
void Profile::SetPlayerLevel(std::int32_t value) {
    Write(&MainData::level, value <= 0 ? 1 : value);
}

std::int32_t Profile::Experience() {
    return Loaded<MainData>().experience;
}
void Profile::SetExperience(std::int32_t value) {
    Write(&MainData::experience, AtLeastZero(value));
}

std::string Profile::OpenedLevel() {
    return Loaded<MainData>().openedLevel;
}
void Profile::SetOpenedLevel(std::string value) {
    Write(&MainData::openedLevel, std::move(value));
}

std::vector<Profile::Chapter> Profile::Chapters() {
    return Loaded<MainData>().chapters;
}
void Profile::SetChapters(std::vector<Chapter> value) {
    // The size is looked at before the list is moved away in the next statement. Exactly five
    // chapters pass silently; six log the line.
    if (value.size() > 5) engine::Log::Warning("List<MainData.Chapter> Chapters > 5");
    Write(&MainData::chapters, std::move(value));
}

// ---- PlayerData ----------------------------------------------------------------------------

bool Profile::GameMusic() {
    return Loaded<PlayerData>().music;
}
void Profile::SetGameMusic(bool value) {
    Write(&PlayerData::music, value);
}
bool Profile::GameSounds() {
    return Loaded<PlayerData>().sound;
}
void Profile::SetGameSounds(bool value) {
    Write(&PlayerData::sound, value);
}
bool Profile::GameVibration() {
    return Loaded<PlayerData>().vibration;
}
void Profile::SetGameVibration(bool value) {
    Write(&PlayerData::vibration, value);
}
std::int32_t Profile::GameLanguage() {
    return Loaded<PlayerData>().language;
}
void Profile::SetGameLanguage(std::int32_t value) {
    Write(&PlayerData::language, value);
}

// ---- LimitsData ----------------------------------------------------------------------------

std::array<std::int32_t, 5> Profile::GamestoreLimitsPerDay() {
    return Loaded<LimitsData>().gamestoreCurrentPerDay;
}
// The length is part of the type, so there is no short list to guard against. To change one of the
// five numbers, read the array, edit the copy and pass it back whole.
void Profile::SetGamestoreLimitsPerDay(std::array<std::int32_t, 5> value) {
    Write(&LimitsData::gamestoreCurrentPerDay, value);
}
std::array<std::int32_t, 5> Profile::GamestoreMaxLimitsPerDay() {
    return Loaded<LimitsData>().gamestoreMaxPerDay;
}
void Profile::SetGamestoreMaxLimitsPerDay(std::array<std::int32_t, 5> value) {
    Write(&LimitsData::gamestoreMaxPerDay, value);
}
std::int32_t Profile::CustomScreenLimitsPerDay() {
    return Loaded<LimitsData>().customScreenCurrentPerDay;
}
void Profile::SetCustomScreenLimitsPerDay(std::int32_t value) {
    Write(&LimitsData::customScreenCurrentPerDay, value);
}
std::int32_t Profile::CustomScreenMaxLimitsPerDay() {
    return Loaded<LimitsData>().customScreenMaxPerDay;
}
void Profile::SetCustomScreenMaxLimitsPerDay(std::int32_t value) {
    Write(&LimitsData::customScreenMaxPerDay, value);
}
std::int32_t Profile::DailyRewardCurrentDay() {
    return Loaded<LimitsData>().dailyRewardCurrnetDay;
}
void Profile::SetDailyRewardCurrentDay(std::int32_t value) {
    Write(&LimitsData::dailyRewardCurrnetDay, value);
}
bool Profile::RatePanelNeverClick() {
    return Loaded<LimitsData>().ratePanelNever;
}
void Profile::SetRatePanelNeverClick(bool value) {
    Write(&LimitsData::ratePanelNever, value);
}
bool Profile::RatePanelLaterClick() {
    return Loaded<LimitsData>().ratePanelLater;
}
void Profile::SetRatePanelLaterClick(bool value) {
    Write(&LimitsData::ratePanelLater, value);
}
std::int32_t Profile::RatePanelLevelWinCount() {
    return Loaded<LimitsData>().rateLevelWinCount;
}
void Profile::SetRatePanelLevelWinCount(std::int32_t value) {
    Write(&LimitsData::rateLevelWinCount, value);
}
std::int32_t Profile::RatePanelRecordScoreCount() {
    return Loaded<LimitsData>().rateRecordScoreCount;
}
void Profile::SetRatePanelRecordScoreCount(std::int32_t value) {
    Write(&LimitsData::rateRecordScoreCount, value);
}

// ---- TimersData ----------------------------------------------------------------------------

std::string Profile::GameStoreRewardButtonTimer() {
    return Loaded<TimersData>().gamestoreTimer;
}
// The timer texts are kept exactly as passed; nothing here parses them or checks their form, so
// their meaning is a matter between the code that sets them and the code that reads them.
void Profile::SetGameStoreRewardButtonTimer(std::string value) {
    Write(&TimersData::gamestoreTimer, std::move(value));
}
std::string Profile::CustomScreenRewardButtonTimer() {
    return Loaded<TimersData>().customScreenTimer;
}
void Profile::SetCustomScreenRewardButtonTimer(std::string value) {
    Write(&TimersData::customScreenTimer, std::move(value));
}
std::string Profile::DailyRewardsTimer() {
    return Loaded<TimersData>().dailyRewardTimePressed;
}
void Profile::SetDailyRewardsTimer(std::string value) {
    Write(&TimersData::dailyRewardTimePressed, std::move(value));
}

// ---- indexed access ------------------------------------------------------------------------

Profile::Chapter Profile::GetChapter(int chapterValue) {
    return CheckedAt(Loaded<MainData>().chapters, chapterValue, "Profile::GetChapter");
}
void Profile::SetChapter(int index, Chapter chapter) {
    // A bad index throws before anything is assigned, so neither the cached record nor the store
    // changes. The other indexed setters rely on the same order.
    CheckedAt(Loaded<MainData>().chapters, index, "Profile::SetChapter") = std::move(chapter);
    SaveRecord<MainData>();
}

Profile::Character Profile::GetCharacter(CharacterType characterType) {
    return CheckedAt(Loaded<MainData>().characters, static_cast<int>(characterType),
                     "Profile::GetCharacter");
}
// The slot comes from the characterType argument alone; the character passed in is not compared
// with it.
void Profile::SetCharacter(CharacterType characterType, Character character) {
    CheckedAt(Loaded<MainData>().characters, static_cast<int>(characterType),
              "Profile::SetCharacter") = std::move(character);
    SaveRecord<MainData>();
}

bool Profile::GetUnLockedChapter(int chapterValue) {
    return CheckedAt(Loaded<MainData>().chapters, chapterValue, "Profile::GetUnLockedChapter")
        .unlocked;
}
// Touches only the chapter's own flag. Its levels carry separate flags, set through
// SetLevelUnlocked.
void Profile::SetUnlockedChapter(int chapterValue, bool value) {
    CheckedAt(Loaded<MainData>().chapters, chapterValue, "Profile::SetUnlockedChapter").unlocked =
        value;
    SaveRecord<MainData>();
}

std::vector<Profile::Level> Profile::GetChapterLevels(int chapterValue) {
    return CheckedAt(Loaded<MainData>().chapters, chapterValue, "Profile::GetChapterLevels").levels;
}
// The new list also sets which level indices are valid for this chapter from now on in the level
// accessors below.
void Profile::SetChapterLevels(int chapterValue, std::vector<Level> levels) {
    CheckedAt(Loaded<MainData>().chapters, chapterValue, "Profile::SetChapterLevels").levels =
        std::move(levels);
    SaveRecord<MainData>();
}

std::int32_t Profile::GetLevelId(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelId").levelId;
}
// The assignment goes through a reference into the cached record, bypassing Write, so the
// SaveRecord call is what brings it to the store. The level setters that follow share this
// pattern, and each call may write the whole MainData text: setting score, rating and coins to new
// values stores it three times.
void Profile::SetLevelId(int c, int l, std::int32_t value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelId").levelId = value;
    SaveRecord<MainData>();
}
std::int32_t Profile::GetLevelScore(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelScore").score;
}
// Overwrites without comparing: 300 set after 500 leaves 300. Keeping a best score is up to the
// caller.
void Profile::SetLevelScore(int c, int l, std::int32_t value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelScore").score = value;
    SaveRecord<MainData>();
}
std::int32_t Profile::GetLevelRating(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelRating").rating;
}
void Profile::SetLevelRating(int c, int l, std::int32_t value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelRating").rating = value;
    SaveRecord<MainData>();
}
std::int32_t Profile::GetLevelCoins(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelCoins").coins;
}
void Profile::SetLevelCoins(int c, int l, std::int32_t value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelCoins").coins = value;
    SaveRecord<MainData>();
}
std::int32_t Profile::GetLevelExperience(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelExperience").experience;
}
void Profile::SetLevelExperience(int c, int l, std::int32_t value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelExperience").experience = value;
    SaveRecord<MainData>();
}
// Answers from the level's flag alone; whether its chapter is unlocked is not considered.
bool Profile::IsLevelUnLocked(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::IsLevelUnLocked").unlocked;
}
void Profile::SetLevelUnlocked(int c, int l, bool value) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelUnlocked").unlocked = value;
    SaveRecord<MainData>();
}
std::vector<Profile::Task> Profile::GetLevelTasks(int c, int l) {
    return LevelAt(Loaded<MainData>(), c, l, "Profile::GetLevelTasks").tasks;
}
void Profile::SetLevelTasks(int c, int l, std::vector<Task> tasks) {
    LevelAt(Loaded<MainData>(), c, l, "Profile::SetLevelTasks").tasks = std::move(tasks);
    SaveRecord<MainData>();
}

std::vector<Profile::FartEffect> Profile::GetFartEffects() {
    return FartEffects();
}
Profile::FartEffect Profile::GetFartEffect(FartType fartType) {
    return CheckedAt(Loaded<MainData>().fartEffects, static_cast<int>(fartType),
                     "Profile::GetFartEffect");
}
// Takes the slot from the effect's own fartType, so an effect can't be filed under another type.
// The type must be set correctly before the call, or a different entry is replaced.
void Profile::SetFartEffect(FartEffect fartEffect) {
    CheckedAt(Loaded<MainData>().fartEffects, static_cast<int>(fartEffect.fartType),
              "Profile::SetFartEffect") = fartEffect;
    SaveRecord<MainData>();
}

std::vector<Profile::StealthFartEffect> Profile::GetStealthFartEffects() {
    return StealthFartEffects();
}
// Uses the numeric value of the type as the index, the same rule SetStealthFartEffect writes by,
// so what was set for a type is what is read back for it.
Profile::StealthFartEffect Profile::GetStealthFartEffect(StealthFartType fartType) {
    return CheckedAt(Loaded<MainData>().stealthFartEffects, static_cast<int>(fartType),
                     "Profile::GetStealthFartEffect");
}
void Profile::SetStealthFartEffect(StealthFartEffect stealthFartEffect) {
    CheckedAt(Loaded<MainData>().stealthFartEffects,
              static_cast<int>(stealthFartEffect.stealthFartType),
              "Profile::SetStealthFartEffect") = stealthFartEffect;
    SaveRecord<MainData>();
}
