/*
 * Turns five JSON files into the records of one GameContent. Load hands each file to ReadFile,
 * whose callback checks the top-level members and passes the record lists to ReadList, which runs
 * a reader on each item and wraps the result as a shared constant record. Readers nest the same
 * way, chapters holding levels and levels holding tasks. Those for single records start with
 * ExpectMembers, so a missing or unknown member stops the load before a field is read. The first
 * ContentError ends Load, and the partly filled content is dropped with it.
 */
#include "core/content/ContentLoader.h"

#include <memory>
#include <set>
#include <string>

#include "core/content/ContentError.h"
#include "core/content/ContentNode.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Sprite.h"

namespace {

using engine::ObjectTemplate;
using render::AnimatorController;
using render::Sprite;

// The record is moved into a shared object of const type, so whoever holds the reference can read
// it but not change it.
template <class T>
AssetRef<T> Share(T record) {
    return std::make_shared<const T>(std::move(record));
}

// Keeps the order of the JSON list, one record per item, which the duplicate check in Load relies
// on to match records with their nodes. An empty list gives an empty vector.
template <class T, class ReadOne>
std::vector<AssetRef<T>> ReadList(const ContentNode& list, ReadOne readOne) {
    std::vector<AssetRef<T>> records;
    for (const auto& item : list.Items()) records.push_back(Share(readOne(item)));
    return records;
}

// Accepts a list of whatever length, the empty one included; an element that is no number stops
// the load with its index in the message.
std::vector<float> ReadFloats(const ContentNode& list) {
    std::vector<float> values;
    for (const auto& item : list.Items()) values.push_back(item.Float());
    return values;
}

std::vector<engine::Vec3> ReadPositions(const ContentNode& list) {
    std::vector<engine::Vec3> values;
    // Each position is a list of exactly three numbers, so [[0, 1, 0], [4, 1, 0]] gives two
    // vectors, while a bare [0, 1, 0] fails at its first element.
    for (const auto& item : list.Items()) values.push_back(item.Position());
    return values;
}

TaskData ReadTask(const ContentNode& n) {
    // The members vehicle, subsidiary and sidewalk are required whatever taskType says, so a
    // points task has to spell them out too.
    n.ExpectMembers(
        {"levelId", "taskType", "vehicle", "subsidiary", "sidewalk", "objective", "sprite"});
    TaskData t;
    t.levelId = n.Member("levelId").Int();
    t.taskType = n.Member("taskType").Enum<Tasks>();
    t.vehicle = n.Member("vehicle").Enum<GameData::Vehicles>();
    t.subsidiary = n.Member("subsidiary").Enum<Subsidiaries>();
    t.sidewalk = n.Member("sidewalk").Enum<Sidewalks>();
    t.objective = n.Member("objective").Int();
    t.sprite = n.Member("sprite").Picture();
    return t;
}

LevelData ReadLevel(const ContentNode& n) {
    n.ExpectMembers({"levelId", "chapterId", "fartButtonDisabled", "stealthFartButtonDisabled",
                     "subsidiaryCharacterDisabled", "sidewalkElementsDisabled", "vehicleMultiplier",
                     "tutorialType", "points", "tasks"});
    LevelData l;
    // Both ids are taken as written, not derived from the level's place in its chapter's list.
    l.levelId = n.Member("levelId").Int();
    l.chapterId = n.Member("chapterId").Int();
    l.fartButtonDisabled = n.Member("fartButtonDisabled").Bool();
    l.stealthFartButtonDisabled = n.Member("stealthFartButtonDisabled").Bool();
    l.subsidiaryCharacterDisabled = n.Member("subsidiaryCharacterDisabled").Bool();
    l.sidewalkElementsDisabled = n.Member("sidewalkElementsDisabled").Bool();
    l.vehicleMultiplier = n.Member("vehicleMultiplier").Float();
    l.tutorialType = n.Member("tutorialType").Enum<TutorialType>();
    l.points = n.Member("points").Int();
    l.tasks = ReadList<TaskData>(n.Member("tasks"), ReadTask);
    return l;
}

ChapterData ReadChapter(const ContentNode& n) {
    n.ExpectMembers({"assetName", "chapterId", "chapterName", "chapterCard", "levels"});
    ChapterData c;
    c.assetName = n.Member("assetName").String();
    // ExpectMembers proves only that the member exists, so an empty text has to be refused here;
    // the name is later the key under which the chapter is registered.
    if (c.assetName.empty()) n.Member("assetName").Fail("a name that is not empty");
    c.chapterId = n.Member("chapterId").Int();
    c.chapterName = n.Member("chapterName").String();
    c.chapterCard = n.Member("chapterCard").Picture();
    c.levels = ReadList<LevelData>(n.Member("levels"), ReadLevel);
    return c;
}

VehicleData ReadVehicle(const ContentNode& n) {
    n.ExpectMembers({"vehicleName", "vehicle", "subsidiary", "vehicleSpeed", "vehicleSound",
                     "vehicleLength", "vehicleTemplate", "vehicleTaskImage", "locationType",
                     "vehicleType"});
    VehicleData v;
    v.vehicleName = n.Member("vehicleName").String();
    v.vehicle = n.Member("vehicle").Enum<GameData::Vehicles>();
    v.subsidiary = n.Member("subsidiary").Enum<Subsidiaries>();
    v.vehicleSpeed = n.Member("vehicleSpeed").Float();
    // The sound stays a plain name that is not looked up here, unlike the template below, which is
    // resolved while loading.
    v.vehicleSound = n.Member("vehicleSound").String();
    v.vehicleLength = n.Member("vehicleLength").Int();
    v.vehicleTemplate = n.Member("vehicleTemplate").Asset<ObjectTemplate>("object template");
    v.vehicleTaskImage = n.Member("vehicleTaskImage").Picture();
    v.locationType = n.Member("locationType").Enum<LocationType>();
    v.vehicleType = n.Member("vehicleType").Enum<VehicleType>();
    return v;
}

SidewalkElementData ReadSidewalkElement(const ContentNode& n) {
    n.ExpectMembers({"elementName", "sidewalk", "elementSpeed", "elementSound", "elementLength",
                     "elementTemplate", "sidewalkTaskImage"});
    SidewalkElementData e;
    e.elementName = n.Member("elementName").String();
    e.sidewalk = n.Member("sidewalk").Enum<Sidewalks>();
    e.elementSpeed = n.Member("elementSpeed").Float();
    e.elementSound = n.Member("elementSound").String();
    e.elementLength = n.Member("elementLength").Int();
    e.elementTemplate = n.Member("elementTemplate").Asset<ObjectTemplate>("object template");
    e.sidewalkTaskImage = n.Member("sidewalkTaskImage").Picture();
    return e;
}

LocationData ReadLocation(const ContentNode& n) {
    n.ExpectMembers({"locationName", "locationType", "locationTemplates",
                     "mainLocationElementsPositions", "mainCharactersPosition", "vehicleData",
                     "vehicleLanesCoefficients", "sidewalkCoefficient", "sidewalkElementsData"});
    LocationData l;
    l.locationName = n.Member("locationName").String();
    l.locationType = n.Member("locationType").Enum<LocationType>();
    // Items returns its nodes by value, and they point into the JSON that ReadFile keeps alive, so
    // the loop does not depend on the temporary node made by Member.
    for (const auto& item : n.Member("locationTemplates").Items())
        l.locationTemplates.push_back(item.Asset<ObjectTemplate>("object template"));
    l.mainLocationElementsPositions = ReadPositions(n.Member("mainLocationElementsPositions"));
    l.mainCharactersPosition = ReadPositions(n.Member("mainCharactersPosition"));
    // Each location gets vehicle records of its own: a vehicle listed under two locations is read
    // twice and yields two separate objects.
    l.vehicleData = ReadList<VehicleData>(n.Member("vehicleData"), ReadVehicle);
    l.vehicleLanesCoefficients = ReadFloats(n.Member("vehicleLanesCoefficients"));
    l.sidewalkCoefficient = n.Member("sidewalkCoefficient").Float();
    l.sidewalkElementsData =
        ReadList<SidewalkElementData>(n.Member("sidewalkElementsData"), ReadSidewalkElement);
    return l;
}

OutfitData ReadOutfit(const ContentNode& n) {
    n.ExpectMembers({"outfitName", "outfitType", "outfitPrice", "level", "outfitTemplate",
                     "outfitImage", "outfitSelectedImage", "heroCard"});
    OutfitData o;
    o.outfitName = n.Member("outfitName").String();
    o.outfitType = n.Member("outfitType").Enum<profile::OutfitType>();
    o.outfitPrice = n.Member("outfitPrice").Int();
    o.level = n.Member("level").Int();
    o.outfitTemplate = n.Member("outfitTemplate").Asset<ObjectTemplate>("object template");
    // The three pictures may each be null, which Picture turns into a null reference, but the
    // members themselves must be present.
    o.outfitImage = n.Member("outfitImage").Picture();
    o.outfitSelectedImage = n.Member("outfitSelectedImage").Picture();
    o.heroCard = n.Member("heroCard").Picture();
    return o;
}

// Serves both lists of characters.json, so an opponent with a reaction needs the same members as a
// character, outfits and price included.
CharacterData ReadCharacter(const ContentNode& n) {
    n.ExpectMembers({"characterType", "characterName", "animator", "locationType", "outfits",
                     "level", "price"});
    CharacterData c;
    c.characterType = n.Member("characterType").Enum<profile::CharacterType>();
    c.characterName = n.Member("characterName").String();
    c.animator = n.Member("animator").Asset<AnimatorController>("animation controller");
    c.locationType = n.Member("locationType").Enum<LocationType>();
    c.outfits = ReadList<OutfitData>(n.Member("outfits"), ReadOutfit);
    c.level = n.Member("level").Int();
    c.price = n.Member("price").Int();
    return c;
}

// The three effect catalogues share price, level, picture and (for the two fart kinds) the
// particle template; only the type member differs.
template <class Record, class Type>
Record ReadEffect(const ContentNode& n, std::string_view typeMember, Type Record::*type) {
    n.ExpectMembers({typeMember, "price", "level", "image", "effectTemplate"});
    Record r;
    // Type is deduced from the member pointer, so one template reads either enum into the right
    // field. ExpectMembers was given the matching JSON name, so a stealthFartType inside the
    // fartEffects list is refused.
    r.*type = n.Member(typeMember).Enum<Type>();
    r.price = n.Member("price").Int();
    r.level = n.Member("level").Int();
    r.image = n.Member("image").Picture();
    r.effectTemplate = n.Member("effectTemplate").Asset<ObjectTemplate>("object template");
    return r;
}

SpecialItemData ReadSpecialItem(const ContentNode& n) {
    n.ExpectMembers({"specialItemType", "price", "level", "image", "color"});
    SpecialItemData s;
    s.specialItemType = n.Member("specialItemType").Enum<profile::SpecialItemType>();
    s.price = n.Member("price").Int();
    s.level = n.Member("level").Int();
    s.image = n.Member("image").Picture();
    // In place of an effect template this record has a colour range, an object with colorMin and
    // colorMax of four channels each.
    s.color = n.Member("color").Gradient();
    return s;
}

// Parses one file and hands its top-level object to `read`.
template <class Read>
void ReadFile(const std::filesystem::path& directory, std::string_view name, Read read) {
    const std::string file = (directory / name).string();
    // The parsed JSON is a local that lives until the callback returns. Nodes only point into it,
    // so the callback must copy values out and keep no node.
    const auto json = ContentNode::ParseFile(file);
    read(ContentNode(file, json, ""));
}

}  // namespace

GameContent ContentLoader::Load(const std::filesystem::path& directory) {
    // No callback uses another file's records, so the order of the files decides only which
    // problem is reported first.
    GameContent content;
    ReadFile(directory, "chapters.json", [&](const ContentNode& top) {
        top.ExpectMembers({"chapters"});
        content.chapters = ReadList<ChapterData>(top.Member("chapters"), ReadChapter);
        // The profile refers to a chapter by this name, so it must name only one.
        std::set<std::string> names;
        const auto items = top.Member("chapters").Items();
        // Stops at the second use of a name: with the asset names A, B, A the third insert fails
        // and the message points at chapters[2].assetName.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!names.insert(content.chapters[i]->assetName).second)
                items[i].Member("assetName").Fail("a name no other chapter has");
    });
    ReadFile(directory, "locations.json", [&](const ContentNode& top) {
        top.ExpectMembers({"locations"});
        content.locations = ReadList<LocationData>(top.Member("locations"), ReadLocation);
    });
    ReadFile(directory, "characters.json", [&](const ContentNode& top) {
        top.ExpectMembers({"characters", "opponentsWithReaction"});
        content.characters = ReadList<CharacterData>(top.Member("characters"), ReadCharacter);
        content.opponentsWithReaction =
            ReadList<CharacterData>(top.Member("opponentsWithReaction"), ReadCharacter);
    });
    ReadFile(directory, "effects.json", [&](const ContentNode& top) {
        top.ExpectMembers({"fartEffects", "stealthFartEffects", "specialItems"});
        content.fartEffects =
            ReadList<FartEffectData>(top.Member("fartEffects"), [](const ContentNode& n) {
                return ReadEffect(n, "fartType", &FartEffectData::fartType);
            });
        content.stealthFartEffects = ReadList<StealthFartEffectData>(
            top.Member("stealthFartEffects"), [](const ContentNode& n) {
                return ReadEffect(n, "stealthFartType", &StealthFartEffectData::stealthFartType);
            });
        content.specialItems =
            ReadList<SpecialItemData>(top.Member("specialItems"), ReadSpecialItem);
    });
    ReadFile(directory, "rewards.json", [&](const ContentNode& top) {
        top.ExpectMembers({"dailyRewardCoins"});
        const ContentNode days = top.Member("dailyRewardCoins");
        const auto items = days.Items();
        // A list that is too short or too long is refused as a whole, before its amounts are
        // looked at.
        if (items.size() != GameContent::kDailyRewardDays)
            days.Fail(std::to_string(GameContent::kDailyRewardDays) + " amounts, one a day");
        for (const ContentNode& day : items) {
            const std::int32_t coins = day.Int();
            // Zero is refused as well as a negative amount; the message gives the day by its
            // index, dailyRewardCoins[3] for the fourth.
            if (coins <= 0) day.Fail("coins above 0");
            content.dailyRewardCoins.push_back(coins);
        }
    });
    return content;
}
