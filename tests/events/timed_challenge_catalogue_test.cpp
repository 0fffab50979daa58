/*
 * Checks the table of event definitions held by the timed challenge manager: order and identity,
 * texts, running dates, stage goals, rewards, and the sprites and sounds they name. Most tests
 * list expected rows and loop over them, with SCOPED_TRACE naming the row that failed. Titles,
 * dates and reward values are worked out when asked for, from the clock, the remote switches and
 * the completed levels. A test therefore sets these through the fixture's helpers before it
 * queries a definition.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "events/timed_challenge_sprites.h"
#include "frame/reward_string_enum.h"
#include "frame/sound_recipes.h"
#include "timed_event_fixture.h"

namespace timed_event_testing {
namespace {

using Type = TimedChallengeTypeStringEnum;
using Category = TimedChallengeCategory;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class TimedChallengeCatalogueTest : public TimedEventTest {};

TEST_F(TimedChallengeCatalogueTest, HoldsEveryEventKindOnceInEnumerationOrder) {
    // The order matters, since each entry is compared with the definition at the same index. A new
    // event kind must be added here at the same place as in the manager's list.
    const std::vector<const Type*> kinds = {
        &Type::WeeklyChallenge_ThreeStarChallenge,
        &Type::WeeklyChallenge_LevelChallenge,
        &Type::WeeklyChallenge_StarChallenge,
        &Type::SeasonalEvent_NewYear,
        &Type::SeasonalEvent_ValentinesDay,
        &Type::SeasonalEvent_StPatricksDay,
        &Type::SeasonalEvent_Anniversary,
        &Type::SeasonalEvent_Easter,
        &Type::SeasonalEvent_SpringBlossom,
        &Type::SeasonalEvent_SummerSolstice,
        &Type::SeasonalEvent_FishingTrip,
        &Type::SeasonalEvent_BeachVacation,
        &Type::SeasonalEvent_HarvestFestival,
        &Type::SeasonalEvent_Halloween,
        &Type::SeasonalEvent_Thanksgiving,
        &Type::SeasonalEvent_Xmas,
        &Type::ButterflyEvent_Azure,
        &Type::ButterflyEvent_Peacock,
        &Type::ButterflyEvent_Monarch,
        &Type::ButterflyEvent_Brimstone,
        &Type::ButterflyEvent_Ulysses,
        &Type::ButterflyEvent_Emerald,
        &Type::ButterflyEvent_Emperor,
        &Type::ButterflyEvent_EasternTiger,
        &Type::TreasureQuest,
        &Type::StarRace,
    };
    // Fatal on purpose: with different sizes the loop below could index past the end of the
    // definitions.
    ASSERT_EQ(manager->timedChallengeDefinitions.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const TimedChallengeDefinition& definition = manager->timedChallengeDefinitions[i];
        SCOPED_TRACE(kinds[i]->StringValue);
        EXPECT_EQ(definition.type, kinds[i]);
        // Compares addresses, so the lookup must return the element inside the manager's own list
        // and not a copy of it.
        EXPECT_EQ(manager->GetTimedChallengeDefinition(*kinds[i]), &definition);
        EXPECT_TRUE(definition.symbolThrow.has_value());
        EXPECT_EQ(manager->GetTimedChallengeSymbolSmall(*kinds[i]), definition.symbolThrow);
        // The treasure quest and the star race are the exceptions in both directions: they alone
        // have a separate button foreground, and they alone have no subtitle.
        EXPECT_EQ(definition.symbolButtonForeground.has_value(),
                  definition.IsTreasureQuest() || definition.IsStarRace());
        EXPECT_EQ(definition.subtitle.has_value(), !definition.IsTreasureQuest() && !definition.IsStarRace());
        // The conditional applies to the whole "or", so seasonal and butterfly events are
        // announced 1 day ahead and the other kinds 0 days.
        EXPECT_EQ(definition.comingSoonPromotionDays,
                  definition.IsSeasonalEvent() || definition.IsButterflyEvent() ? 1 : 0);
    }
}

TEST_F(TimedChallengeCatalogueTest, RowsCarryTheirIdentityAndTexts) {
    struct Case {
        // A reference, so that the row stands for the enumeration object itself, by which
        // definitions are looked up.
        const Type& type;
        Category category;
        // The number of stages after the first: Christmas has 8 and so nine stages, the star race
        // 2 and so three.
        int restartMax;
        const char* title;
        const char* subtitle;  // null: none
        const char* symbolString;
        const char* sound;        // null: none
        const char* description;  // for a goal of 5
    };
    // A sample with at least one row of every category. Texts are compared in full, including
    // colour and sprite tags, so any change of wording has to be made here as well.
    const std::vector<Case> cases = {
        {Type::WeeklyChallenge_ThreeStarChallenge, Category::WeeklyChallenge, 0, "3-Star Hunt",
         "Weekly Challenge", "<sprite name=threeStarChallenge>", nullptr,
         "Win 5 levels with three stars for the first time to get your reward!"},
        {Type::WeeklyChallenge_LevelChallenge, Category::WeeklyChallenge, 0, "Level Climb",
         "Weekly Challenge", "<sprite name=levelChallenge>", nullptr,
         "Pass 5 new levels to get your reward!"},
        {Type::WeeklyChallenge_StarChallenge, Category::WeeklyChallenge, 0, "Star Rush", "Weekly Challenge",
         "<sprite name=star>", nullptr, "Collect 5 new stars to get your reward!"},
        {Type::SeasonalEvent_Easter, Category::SeasonalEvent, 7, "Egg Hunt", "Seasonal Event",
         "<sprite name=se-easter>", "easterJingle",
         "Collect <color=#FFC000>egg stickers</color> <sprite name=se-easter> from levels and daily puzzles "
         "to win "
         "rewards!"},
        {Type::SeasonalEvent_Xmas, Category::SeasonalEvent, 8, "Christmas", "Seasonal Event",
         "<sprite name=se-xmas>", "xmasJingle",
         "Collect <color=#FFC000>jingle bells stickers</color> <sprite name=se-xmas> from levels and daily "
         "puzzles "
         "to win rewards!"},
        {Type::ButterflyEvent_Emerald, Category::ButterflyEvent, 9, "Emerald", "Butterfly Event",
         "<sprite name=butterfly-emerald>", "emeraldButterflyJingle",
         "Catch <color=#03E9FF>Emerald Swallowtail butterflies</color> <sprite name=butterfly-emerald> "
         "(<i>Papilio palinurus</i>) from levels and daily puzzles to win rewards!"},
        {Type::ButterflyEvent_EasternTiger, Category::ButterflyEvent, 7, "Eastern Tiger", "Butterfly Event",
         "<sprite name=butterfly-easternTiger>", "easternTigerButterflyJingle",
         "Catch <color=#03E9FF>Eastern Tiger butterflies</color> <sprite name=butterfly-easternTiger> "
         "(<i>Papilio glaucus</i>) from levels and daily puzzles to win rewards!"},
        {Type::TreasureQuest, Category::TreasureQuest, 0, "Treasure Quest", nullptr,
         "<sprite name=treasureQuest-gem>", nullptr,
         "Pass <color=#FFC000>new levels</color> without losing to win rewards!"},
        {Type::StarRace, Category::StarRace, 2, "Star Race", nullptr, "<sprite name=starRace-star>",
         "starRaceJingle",
         "Collect <color=#FFC000><sprite name=star> 5</color> before others to win the prize!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.StringValue);
        const TimedChallengeDefinition& definition = Definition(c.type);
        EXPECT_EQ(definition.category, c.category);
        EXPECT_EQ(definition.restartMax, c.restartMax);
        EXPECT_EQ(definition.GetTitle(), c.title);
        // The null pointer is turned into an empty optional by hand, because building a
        // std::string from a null pointer is undefined behaviour.
        EXPECT_EQ(definition.subtitle,
                  c.subtitle != nullptr ? std::optional<std::string>(c.subtitle) : std::nullopt);
        EXPECT_EQ(definition.symbolString, c.symbolString);
        EXPECT_EQ(definition.popupOpenSound,
                  c.sound != nullptr ? std::optional<std::string>(c.sound) : std::nullopt);
        // The goal of 5 appears only in the texts that mention an amount, such as those of the
        // weekly challenges and the star race. The seasonal, butterfly and quest texts leave it
        // out.
        EXPECT_EQ(definition.GetDescription(5), c.description);
    }
}

// The three weekly challenges rotate by week number modulo 3, and a week runs from Monday 00:00 to
// the end of Sunday.
TEST_F(TimedChallengeCatalogueTest, WeeklyChallengesTakeTurnsFromMondayMidnight) {
    struct Case {
        DateTime when;
        const char* title;
        int goal;
        const char* first;
        const char* last;
    };
    // 1970-01-26 is 21 days after the first Monday, so its week has index 3, and 3 modulo 3 is 0:
    // the first challenge returns. The second row, Sunday at 23:00, still belongs to the week
    // before the change.
    const std::vector<Case> cases = {
        // The week of 1970-01-05 has index 0.
        {At(1970, 1, 5, 0), "3-Star Hunt", 3, "1970-01-05", "1970-01-11"},
        {At(1970, 1, 11, 23), "3-Star Hunt", 3, "1970-01-05", "1970-01-11"},
        {At(1970, 1, 12, 0), "Level Climb", 3, "1970-01-12", "1970-01-18"},
        {At(1970, 1, 19, 0), "Star Rush", 7, "1970-01-19", "1970-01-25"},
        {At(1970, 1, 26, 0), "3-Star Hunt", 3, "1970-01-26", "1970-02-01"},
    };
    const std::vector<const Type*> weekly = {&Type::WeeklyChallenge_ThreeStarChallenge,
                                             &Type::WeeklyChallenge_LevelChallenge,
                                             &Type::WeeklyChallenge_StarChallenge};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when.ToString());
        std::vector<const TimedChallengeDefinition*> active;
        for (const Type* type : weekly) {
            if (Definition(*type).IsActiveAt(c.when)) active.push_back(&Definition(*type));
        }
        // Exactly one challenge may run at a time. The assertion is fatal because active[0] is
        // read right after it.
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(active[0]->GetTitle(), c.title);
        EXPECT_EQ(active[0]->GetProgressGoal(0), c.goal);
        EXPECT_EQ(active[0]->GetStartDate(c.when), c.first);
        EXPECT_EQ(active[0]->GetEndDate(c.when), c.last);
    }
}

TEST_F(TimedChallengeCatalogueTest, StageGoalsAndRewardValuesByFamily) {
    struct Case {
        const Type& type;
        std::vector<int> goals;  // stages 0, 1, ...
        std::vector<int> cents;  // the same stages
    };
    // The switches come first, since the star race's switch changes what the weekly and quest
    // rewards are worth.
    SetSwitchesOn(true);
    // Each family has its own growth. Christmas adds 10 to the goal per stage and 100 cents every
    // second stage, so stage 3 asks for 40 and pays 400 / 2 = 200 cents. Monarch adds 1 per stage
    // from 7 at a fixed 100 cents, and the star race adds 2 per stage from 8 and 100 cents each
    // time.
    const std::vector<Case> cases = {
        {Type::WeeklyChallenge_ThreeStarChallenge, {3, 3}, {100, 100}},
        {Type::WeeklyChallenge_StarChallenge, {7}, {100}},
        {Type::SeasonalEvent_Xmas,
         {10, 20, 30, 40, 50, 60, 70, 80, 90},
         {100, 100, 200, 200, 300, 300, 400, 400, 500}},
        {Type::SeasonalEvent_Anniversary, {10, 20, 30, 40}, {100, 200, 300, 400}},
        {Type::ButterflyEvent_Monarch, {7, 8, 9, 10}, {100, 100, 100, 100}},
        {Type::TreasureQuest, {4}, {200}},
        {Type::StarRace, {8, 10, 12}, {100, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.StringValue);
        for (std::size_t r = 0; r < c.goals.size(); ++r) {
            EXPECT_EQ(Definition(c.type).GetProgressGoal(static_cast<int>(r)), c.goals[r]) << "stage " << r;
            EXPECT_EQ(Definition(c.type).GetRewardUsdCentValue(static_cast<int>(r)), c.cents[r])
                << "stage " << r;
        }
    }
    // Without the star race the weekly and treasure quest rewards are worth more.
    SetSwitchesOn(false);
    // With the switches off both rewards rise by 100 cents, from 100 to 200 and from 200 to 300.
    EXPECT_EQ(Definition(Type::WeeklyChallenge_LevelChallenge).GetRewardUsdCentValue(0), 200);
    EXPECT_EQ(Definition(Type::TreasureQuest).GetRewardUsdCentValue(0), 300);
}

// Rebuilds the draw with the reward generator and compares it with the item the definition hands
// out. Events with a box of their own keep the drawn quantity but replace the kind, while the
// others pass on the drawn kind too.
TEST_F(TimedChallengeCatalogueTest, BoxEventsPayTheirOwnKindWithTheDrawnQuantity) {
    CompleteLevels(60);
    struct Case {
        const Type& type;
        int stage;
        const RewardStringEnum* kind;  // null: whatever the generator drew
    };
    const std::vector<Case> cases = {
        {Type::TreasureQuest, 0, &RewardStringEnum::Chest},
        {Type::StarRace, 0, &RewardStringEnum::Gift},
        {Type::StarRace, 2, &RewardStringEnum::Gift},
        {Type::SeasonalEvent_Anniversary, 3, &RewardStringEnum::Gift},
        {Type::SeasonalEvent_Xmas, 4, nullptr},
    };
    const RewardManager& rewards = *RewardManager::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.StringValue + " stage " + std::to_string(c.stage));
        const TimedChallengeDefinition& definition = Definition(c.type);
        const RewardItem item = definition.GetRewardItem("2026-06-01", "2026-06-07", c.stage);
        // Must match the seed that the definition builds: type, start date, end date and progress
        // id, joined by underscores. A different order or separator would give another draw.
        const std::string seed = c.type.StringValue + "_2026-06-01_2026-06-07_" +
                                 std::to_string(ProgressManager::Instance()->GetProgressId());
        // The ladder is generated from stage 0 up to the wanted one, so stage 2 needs a length of
        // 3 and is found at index 2.
        const auto ladder = rewards.GenerateRewardItemSequence(
            seed, c.stage + 1, [&](int r) { return definition.GetRewardUsdCentValue(r); }, true, -1, true,
            false);
        // Refers to an item owned through `ladder`, which therefore has to stay alive until the
        // comparisons are done.
        const RewardItem& drawn = *ladder[static_cast<std::size_t>(c.stage)];
        EXPECT_EQ(item.quantity, drawn.quantity);
        EXPECT_GT(item.quantity, 0);
        EXPECT_EQ(item.itemTypeString, c.kind != nullptr ? c.kind->StringValue : drawn.itemTypeString);
        // Asking again with the same dates and stage must give the same item, down to its seed, so
        // a reward shown earlier is the one paid out later.
        const RewardItem again = definition.GetRewardItem("2026-06-01", "2026-06-07", c.stage);
        EXPECT_EQ(again.itemTypeString, item.itemTypeString);
        EXPECT_EQ(again.quantity, item.quantity);
        EXPECT_EQ(again.rngSeed, item.rngSeed);
    }
}

TEST_F(TimedChallengeCatalogueTest, AnniversaryTitleNamesTheGamesAge) {
    struct Case {
        int year;
        int age;
        const char* title;
    };
    // The age is the year minus 2014, held between 1 and 100: 2026 gives 12, 2000 would give -14
    // and becomes 1, 2200 would give 186 and becomes 100. The rows also cover the ordinals: 11, 12
    // and 13 take "th", while 22 and 23 take "nd" and "rd".
    const std::vector<Case> cases = {
        {2000, 1, "1st Anniversary"},   {2014, 1, "1st Anniversary"},     {2015, 1, "1st Anniversary"},
        {2016, 2, "2nd Anniversary"},   {2017, 3, "3rd Anniversary"},     {2025, 11, "11th Anniversary"},
        {2026, 12, "12th Anniversary"}, {2027, 13, "13th Anniversary"},   {2036, 22, "22nd Anniversary"},
        {2037, 23, "23rd Anniversary"}, {2114, 100, "100th Anniversary"}, {2200, 100, "100th Anniversary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The age and the title are read from the local clock and take no date, so the clock is
        // moved before each row is checked.
        SetLocal(c.year, 3, 20);
        EXPECT_EQ(TimedChallengeManager::GetPomberlyAge(), c.age);
        EXPECT_EQ(Definition(Type::SeasonalEvent_Anniversary).GetTitle(), c.title);
        // The text uses the plain number, not the ordinal, and the goal of 10 doesn't appear in
        // it.
        EXPECT_EQ(
            Definition(Type::SeasonalEvent_Anniversary).GetDescription(10),
            "Pomberly turns " + std::to_string(c.age) +
                " years! Collect <color=#FFC000>cake stickers</color> <sprite name=se-anniversary> from "
                "levels and daily puzzles to win rewards!");
    }
}

// The title switches in the middle of the year. July 2, 2025 is 182 days after New Year 2025 and
// 183 days before the next one, so 2025 is still closer. One day later the distances are reversed
// and 2026 wins.
TEST_F(TimedChallengeCatalogueTest, NewYearTitleNamesTheClosestNewYear) {
    SetLocal(2025, 7, 2);
    EXPECT_EQ(Definition(Type::SeasonalEvent_NewYear).GetTitle(), "New Year 2025");
    SetLocal(2025, 7, 3);
    EXPECT_EQ(Definition(Type::SeasonalEvent_NewYear).GetTitle(), "New Year 2026");
    SetLocal(2026, 1, 5);
    EXPECT_EQ(Definition(Type::SeasonalEvent_NewYear).GetTitle(), "New Year 2026");
}

TEST_F(TimedChallengeCatalogueTest, SeasonalAndButterflyDatesFollowTheCalendar) {
    SetSwitchesOn(true);
    const TimedChallengeDefinition& easter = Definition(Type::SeasonalEvent_Easter);
    // Easter Sunday fell on April 20 in 2025, so this is Easter Monday, the last day of the event.
    // The end date is inclusive: the event is still active on it.
    EXPECT_TRUE(easter.IsActiveAt(At(2025, 4, 21)));
    EXPECT_EQ(easter.GetStartDate(At(2025, 4, 21)), "2025-03-29");
    EXPECT_EQ(easter.GetEndDate(At(2025, 4, 21)), "2025-04-21");
    EXPECT_FALSE(Definition(Type::SeasonalEvent_Xmas).IsActiveAt(At(2025, 4, 21)));
    // A day outside every window has no dates.
    EXPECT_EQ(easter.GetStartDate(At(2025, 12, 27)), std::nullopt);
    // Start and end date are both empty outside the window, so callers must check the optional
    // before using either.
    EXPECT_EQ(easter.GetEndDate(At(2025, 12, 27)), std::nullopt);

    const TimedChallengeDefinition& peacock = Definition(Type::ButterflyEvent_Peacock);
    // The leap day lies inside this window, which runs across the end of February to March 1.
    // March 2, the first day after it, has no start date any more.
    EXPECT_TRUE(peacock.IsActiveAt(At(2028, 2, 29)));
    EXPECT_EQ(peacock.GetStartDate(At(2028, 2, 29)), "2028-02-17");
    EXPECT_EQ(peacock.GetEndDate(At(2028, 2, 29)), "2028-03-01");
    EXPECT_EQ(peacock.GetStartDate(At(2028, 3, 2)), std::nullopt);
    // Butterflies need their remote switch.
    SetSwitchesOn(false);
    // The same day as above, so only the switch can explain the change.
    EXPECT_FALSE(peacock.IsActiveAt(At(2028, 2, 29)));
}

TEST_F(TimedChallengeCatalogueTest, WeekdayEventsNeedTheirSwitchLevelAndDays) {
    // 2026-06-01 is a Monday.
    const TimedChallengeDefinition& quest = Definition(Type::TreasureQuest);
    const TimedChallengeDefinition& race = Definition(Type::StarRace);
    SetSwitchesOn(true);
    // One level short of the unlock: although the switches are on, neither event may run on any
    // day of the week.
    CompleteLevels(44);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(quest.IsActiveAt(At(2026, 6, day))) << "day " << day;
        EXPECT_FALSE(race.IsActiveAt(At(2026, 6, day))) << "day " << day;
    }
    CompleteLevels(45);
    for (int day = 1; day <= 7; ++day) {
        // Monday to Wednesday belong to the quest and Thursday to Sunday to the race. The two
        // checks below use opposite values, so on each day exactly one of the events runs.
        const bool firstHalf = day <= 3;
        EXPECT_EQ(quest.IsActiveAt(At(2026, 6, day)), firstHalf) << "day " << day;
        EXPECT_EQ(race.IsActiveAt(At(2026, 6, day)), !firstHalf) << "day " << day;
    }
    // Asked in the middle of the run, the definition gives the limits of the whole run, and both
    // of these days belong to it.
    EXPECT_EQ(quest.GetStartDate(At(2026, 6, 2)), "2026-06-01");
    EXPECT_EQ(quest.GetEndDate(At(2026, 6, 2)), "2026-06-03");
    EXPECT_EQ(race.GetStartDate(At(2026, 6, 7)), "2026-06-04");
    EXPECT_EQ(race.GetEndDate(At(2026, 6, 7)), "2026-06-07");
    // The unlock levels are the manager's.
    manager->unlockStarRaceAfterCompletingLevel = 46;
    // June 5 is a Friday, a race day, and the switch is still on. Only the raised level keeps the
    // race closed for a player with 45 completed levels.
    EXPECT_FALSE(race.IsActiveAt(At(2026, 6, 5)));
    SetSwitchesOn(false);
    // June 2 is a Tuesday with enough levels completed, so the switch alone turns the quest off.
    EXPECT_FALSE(quest.IsActiveAt(At(2026, 6, 2)));
}

TEST_F(TimedChallengeCatalogueTest, EachEventHasASymbolForEachRole) {
    for (const TimedChallengeDefinition& definition : manager->timedChallengeDefinitions) {
        // Fatal, because the optionals are dereferenced below.
        ASSERT_TRUE(definition.symbolBig && definition.symbolButton && definition.symbolThrow);
        const std::string big = *definition.symbolBig;
        // The suffix has to be confirmed before it is cut off: for a name shorter than the suffix
        // the subtraction in the next step would wrap around, as sizes are unsigned.
        ASSERT_TRUE(big.ends_with("BigSprite")) << big;
        const std::string key = big.substr(0, big.size() - std::string("BigSprite").size());
        // All sprites of an event share one key, and the role is only in the suffix. A picture
        // named after another event's key is caught here.
        EXPECT_EQ(definition.symbolButton, key + "ButtonSprite");
        EXPECT_EQ(definition.symbolThrow, key + "ThrowSprite");
        EXPECT_EQ(manager->GetTimedChallengeSymbolSmall(*definition.type), definition.symbolThrow);
        // Drawn for their sizes: the popup's emblem is the largest picture.
        EXPECT_GT(engine::SpriteLibrary::Get(big).sizeInUnits().x,
                  engine::SpriteLibrary::Get(*definition.symbolThrow).sizeInUnits().x)
            << key;
    }
}

TEST_F(TimedChallengeCatalogueTest, EverySpriteOfTheEventsShips) {
    // Starts from the list of event sprites and adds the names found in the text tags, so one loop
    // can check both. A name that occurs twice is simply checked twice.
    std::vector<std::string> names = TimedChallengeSprites::All();
    // The items' sprite tags, shown inside texts.
    const std::string tag = "<sprite name=";
    for (const TimedChallengeDefinition& definition : manager->timedChallengeDefinitions) {
        // The cut below relies on this prefix, as it removes a fixed number of characters from the
        // front and one from the end.
        ASSERT_TRUE(definition.symbolString.starts_with(tag)) << definition.symbolString;
        // Keeps what stands between the prefix and the closing bracket: "<sprite name=star>" has
        // 18 characters, the prefix 13 and the bracket 1, which leaves the 4 of "star".
        names.push_back(
            definition.symbolString.substr(tag.size(), definition.symbolString.size() - tag.size() - 1));
    }
    for (const std::string& name : names) {
        // Two separate checks: the drawing must exist in the sprite folder, and the library must
        // also be able to deliver it under that name without marking it as missing.
        EXPECT_TRUE(std::filesystem::exists(engine::SpriteLibrary::Folder() / (name + ".svg"))) << name;
        EXPECT_FALSE(engine::SpriteLibrary::Get(name).missing) << name;
    }
}

TEST_F(TimedChallengeCatalogueTest, EveryJingleAndThePeelSoundAreClipsOfTheGame) {
    // Looks for an exact match among the names of the game's sound recipes, so a difference in
    // upper or lower case counts as not found.
    const auto isClip = [](const std::string& name) {
        for (const SoundRecipe& recipe : GameSoundRecipes()) {
            if (recipe.name == name) return true;
        }
        return false;
    };
    for (const TimedChallengeDefinition& definition : manager->timedChallengeDefinitions) {
        // Events without an opening sound, such as the weekly challenges, are passed over, since
        // an empty optional is a valid choice there.
        if (definition.popupOpenSound) {
            EXPECT_TRUE(isClip(*definition.popupOpenSound)) << *definition.popupOpenSound;
        }
    }
    // The peel sound belongs to the manager and not to a definition, so the loop doesn't reach it.
    EXPECT_TRUE(isClip(manager->stickerPeelSound));
}

}  // namespace
}  // namespace timed_event_testing
