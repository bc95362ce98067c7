/*
 * Checks the shipped content against the counts, orders and cross-references the game relies on.
 * Set-up loads the content for each test and also reads the placeholder list into a map by
 * template name; the tests then walk the records and, where a template's collider or children
 * matter, look up its placeholder description through TemplateOf. Many list sizes are fatal
 * assertions placed before the loops that index by them, so a short list stops the test instead of
 * being read past its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CoreFreshLaunch.h"
#include "core/content/Content.h"
#include "core/content/PlaceholderAssets.h"

namespace {

// The shapes the game relies on in its shipped content: the catalogue lengths and orders,
// the location parts, the level tables, and what the templates must carry.
class ContentShapeTest : public CoreFreshLaunch {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test here reads content
    // that did not load.
    void SetUp() override {
        CoreFreshLaunch::SetUp();
        ASSERT_TRUE(Content::LoadAtStartUp(GS_CONTENT_DIR));
        for (auto& t :
             PlaceholderAssets::Load(std::filesystem::path(GS_CONTENT_DIR) / "placeholders.json")
                 .objectTemplates)
            templates[t.name] = t;
    }

    // Gives null both for an empty reference and for a name the placeholder list does not have, so
    // callers assert before using the result. The pointer leads into the templates map and stays
    // good while its entry stays there.
    const PlaceholderAssets::Template* TemplateOf(const AssetRef<engine::ObjectTemplate>& t) {
        if (!t) return nullptr;
        auto it = templates.find(t->name());
        return it == templates.end() ? nullptr : &it->second;
    }

    const GameContent& content() { return Content::Get(); }
    std::map<std::string, PlaceholderAssets::Template> templates;
};

TEST_F(ContentShapeTest, ChaptersHaveEightLevelsAndNewYorkHasTheTutorialAsANinth) {
    ASSERT_EQ(content().chapters.size(), 5u);
    for (std::size_t c = 0; c < 5; ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c));
        const auto& levels = content().chapters[c]->levels;
        // Chapter 0 has the tutorial as its ninth level, at index 8; the loop below covers the
        // first eight, which are the ordinary levels in every chapter.
        ASSERT_EQ(levels.size(), c == 0 ? 9u : 8u);
        for (std::size_t l = 0; l < 8; ++l) {
            EXPECT_EQ(levels[l]->tutorialType, TutorialType::None);
            // The profile keeps four task records per level; the street shows at most three.
            EXPECT_LE(levels[l]->tasks.size(), 3u);
            EXPECT_TRUE(!levels[l]->tasks.empty() || levels[l]->points > 0);
        }
    }
    const auto& tutorial = content().chapters[0]->levels[8];
    EXPECT_EQ(tutorial->tutorialType, TutorialType::HowToFart);
    EXPECT_TRUE(tutorial->tasks.empty());
}

// The points target is what makes a level longer: a chapter asks more at every level, and
// each chapter starts a little above where the one before started. A slip in one number
// here would otherwise show only in a long balance run.
TEST_F(ContentShapeTest, PointsTargetsRiseThroughEachChapterAndEachChapterStartsHigher) {
    // Starting from 0 also demands that the first chapter's first target is above 0.
    int previousStart = 0;
    for (const auto& chapter : content().chapters) {
        SCOPED_TRACE(chapter->chapterName);
        std::vector<int> targets;
        for (const auto& level : chapter->levels) {
            if (level->tutorialType == TutorialType::None) targets.push_back(level->points);
        }
        ASSERT_FALSE(targets.empty());
        EXPECT_GT(targets.front(), previousStart);
        for (std::size_t l = 1; l < targets.size(); ++l) {
            EXPECT_GT(targets[l], targets[l - 1]) << "level " << l + 1;
        }
        // Only the starts of chapters are compared, so a chapter may open below the last target of
        // the one before: starts of 100 and 120 would pass even if the first chapter ended at 300.
        previousStart = targets.front();
    }
}

TEST_F(ContentShapeTest, EveryTaskNamesOneKindThatItsChapterLocationSendsOut) {
    for (std::size_t c = 0; c < 5; ++c) {
        // Chapter and location are matched by index, so the tasks of chapter 2 are looked up among
        // the movers of location 2.
        const auto& location = *content().locations.at(c);
        for (const auto& level : content().chapters[c]->levels)
            for (const auto& task : level->tasks) {
                SCOPED_TRACE("chapter " + std::to_string(c) + " level " +
                             std::to_string(level->levelId));
                EXPECT_GT(task->objective, 0);
                const bool vehicle = task->vehicle != GameData::Vehicles::None;
                const bool subsidiary = task->subsidiary != Subsidiaries::None;
                const bool sidewalk = task->sidewalk != Sidewalks::None;
                // The bools add up as 0 or 1 each, so the sum counts the kinds named: 0 would be a
                // task without a target, 2 an ambiguous one.
                EXPECT_EQ(vehicle + subsidiary + sidewalk, 1);
                switch (task->taskType) {
                    case Tasks::Vehicle:
                        EXPECT_TRUE(vehicle);
                        break;
                    case Tasks::Subsidiary:
                        EXPECT_TRUE(subsidiary);
                        break;
                    case Tasks::Sidewalk:
                        EXPECT_TRUE(sidewalk);
                        break;
                    case Tasks::Points:
                        ADD_FAILURE() << "points tasks come from LevelData.points";
                }
                // A task whose kind never appears in the street could never be won.
                const bool onTheRoad = std::any_of(
                    location.vehicleData.begin(), location.vehicleData.end(), [&](const auto& v) {
                        // Both fields have to match. A task for a taxi carries no subsidiary, so
                        // it needs a mover with vehicle Taxi and subsidiary None; a subsidiary
                        // task needs vehicle None and its own subsidiary.
                        return v->vehicle == task->vehicle && v->subsidiary == task->subsidiary;
                    });
                const bool onThePavement = std::any_of(
                    location.sidewalkElementsData.begin(), location.sidewalkElementsData.end(),
                    [&](const auto& e) { return e->sidewalk == task->sidewalk; });
                // A sidewalk task has None in both road fields, so the road result means nothing
                // for it and only the pavement counts.
                EXPECT_TRUE(sidewalk ? onThePavement : onTheRoad);
            }
    }
}

TEST_F(ContentShapeTest, LocationsHaveTheirThreePartsTwoPlacesTwoLanesAndActors) {
    ASSERT_EQ(content().locations.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& l = *content().locations[i];
        SCOPED_TRACE(l.locationName);
        // The position in the list equals the enumeration value, so a location can be found by
        // using its type as an index.
        EXPECT_EQ(static_cast<std::size_t>(l.locationType), i);
        EXPECT_FALSE(l.locationName.empty());
        ASSERT_EQ(l.locationTemplates.size(), 3u);
        for (const auto& t : l.locationTemplates) EXPECT_NE(t, nullptr);
        EXPECT_EQ(l.mainLocationElementsPositions.size(), 3u);
        EXPECT_EQ(l.mainCharactersPosition.size(), 2u);
        EXPECT_EQ(l.vehicleLanesCoefficients.size(), 2u);
        EXPECT_GE(l.vehicleData.size(), 3u);
        EXPECT_GE(l.sidewalkElementsData.size(), 3u);
    }
}

TEST_F(ContentShapeTest, RoadMoversAndSidewalkElementsCarryAColliderSizeAndASound) {
    for (const auto& l : content().locations) {
        for (const auto& v : l->vehicleData) {
            SCOPED_TRACE(v->vehicleName);
            const auto* t = TemplateOf(v->vehicleTemplate);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->colliderSize.has_value());
            EXPECT_GT(v->vehicleSpeed, 0.0f);
            EXPECT_FALSE(v->vehicleSound.empty());
            EXPECT_EQ(v->locationType, l->locationType);
            // A mover without a vehicle kind is a subsidiary character, and only that.
            EXPECT_EQ(v->vehicle == GameData::Vehicles::None, v->subsidiary != Subsidiaries::None);
            // With the check above, three facts go together: no vehicle kind, a subsidiary set,
            // and the type Subsidiary. A taxi mover has none of them, a subsidiary character has
            // all three.
            EXPECT_EQ(v->vehicle == GameData::Vehicles::None,
                      v->vehicleType == VehicleType::Subsidiary);
        }
        for (const auto& e : l->sidewalkElementsData) {
            SCOPED_TRACE(e->elementName);
            const auto* t = TemplateOf(e->elementTemplate);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->colliderSize.has_value());
            EXPECT_NE(e->sidewalk, Sidewalks::None);
            EXPECT_GT(e->elementSpeed, 0.0f);
            EXPECT_FALSE(e->elementSound.empty());
        }
    }
}

TEST_F(ContentShapeTest, CharactersAreInTypeOrderWithFiveOutfitsWhoseTemplatesHaveAFartPoint) {
    ASSERT_EQ(content().characters.size(), 7u);
    // A set drops repeats, so five records together with five different locations prove one
    // reacting opponent for each location.
    std::set<LocationType> reactingIn;
    for (const auto& r : content().opponentsWithReaction) reactingIn.insert(r->locationType);
    EXPECT_EQ(content().opponentsWithReaction.size(), 5u);
    EXPECT_EQ(reactingIn, (std::set<LocationType>{LocationType::NewYork, LocationType::Dakar,
                                                  LocationType::Airport, LocationType::Village,
                                                  LocationType::Nostalgia}));

    // A copy, so the opponents can be added and go through the same outfit checks. The type order
    // below is checked on the characters alone, not on the added opponents.
    auto all = content().characters;
    all.insert(all.end(), content().opponentsWithReaction.begin(),
               content().opponentsWithReaction.end());
    for (std::size_t i = 0; i < content().characters.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(content().characters[i]->characterType), i);
    for (const auto& c : all) {
        SCOPED_TRACE(c->characterName);
        ASSERT_EQ(c->outfits.size(), 5u);
        for (std::size_t o = 0; o < 5; ++o) {
            EXPECT_EQ(static_cast<std::size_t>(c->outfits[o]->outfitType), o);
            const auto* t = TemplateOf(c->outfits[o]->outfitTemplate);
            ASSERT_NE(t, nullptr);
            EXPECT_NE(std::find(t->children.begin(), t->children.end(), "FartPoint"),
                      t->children.end());
        }
    }
}

TEST_F(ContentShapeTest, EffectCataloguesAreIndexedByTheirType) {
    ASSERT_EQ(content().fartEffects.size(), 8u);
    ASSERT_EQ(content().stealthFartEffects.size(), 6u);
    ASSERT_EQ(content().specialItems.size(), 6u);
    // Entry i must have type i, so an effect's type serves directly as its index: type 3 is the
    // fourth entry.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(content().fartEffects[i]->fartType), i);
        EXPECT_NE(content().fartEffects[i]->effectTemplate, nullptr);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(content().stealthFartEffects[i]->stealthFartType), i);
        EXPECT_NE(content().stealthFartEffects[i]->effectTemplate, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(content().specialItems[i]->specialItemType), i);
    }
}

}  // namespace
