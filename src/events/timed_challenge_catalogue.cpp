/*
 * Holds the fixed facts of the timed events in one table and turns them into definitions. The
 * builder walks the table in order, copies the plain fields, derives sprite names from the asset
 * key, wraps the texts in functions and leaves the timing to the schedule code for the row's
 * category. Titles and descriptions are functions because some of them depend on the year, the
 * game's age or the stage goal at the time they are read. The sprite list at the end walks the
 * same table, so a new row brings its own sprites along.
 */
#include "events/timed_challenge_catalogue.h"

#include <array>
#include <string>
#include <string_view>

#include "events/timed_challenge_manager.h"
#include "events/timed_challenge_schedules.h"
#include "events/timed_challenge_sprites.h"
#include "frame/helper.h"

namespace {

using Type = TimedChallengeTypeStringEnum;
using Category = TimedChallengeCategory;
using Sprites = TimedChallengeSprites;

enum class Family { Weekly, Seasonal, Butterfly, TreasureQuest, StarRace };

// One catalogue row. A description holding the stage goal is written as the
// text before it and the text after it.
struct Row {
    // A reference, because types are told apart by address: the text code compares it with the
    // shared type objects, and the definition keeps a pointer to it. A copy would match none of
    // them.
    const Type& type;
    // Decides which schedule the event gets and whether its button has a foreground sprite.
    Category category;
    int restartMax;
    const char* title;  // null: computed at each call
    // Null for Treasure Quest and Star Race, which then have no subtitle at all rather than an
    // empty one.
    const char* subtitle;
    std::string_view buttonBg;
    // The stem from which the big, button, throw and foreground sprite names are made. It is
    // independent of the sprite named in the text tags: Star Rush has the key starChallenge but
    // shows the sprite star.
    const char* assetKey;
    // Null where the popup has no sound of its own, as in the weekly rows and Treasure Quest.
    const char* popupOpenSound;
    const char* symbolString;
    const char* emoji;
    // 1 in the seasonal and butterfly rows, 0 in the others.
    int comingSoonPromotionDays;
    // Null only in the anniversary row, whose text is built elsewhere. In other rows it must be
    // set, since a std::string is made from it.
    const char* description;
    // Spaces around the number belong to the two pieces: "Win " and " levels with three stars"
    // give "Win 10 levels with three stars" for a goal of 10.
    const char* descriptionAfterGoal;  // null: the description has no goal in it
};

constexpr const char* kWeekly = "Weekly Challenge";
constexpr const char* kSeasonal = "Seasonal Event";
constexpr const char* kButterfly = "Butterfly Event";

// Adjacent string literals are joined at compile time, so both arguments must be literals, not
// variables. STICKERS("egg", "se-easter") reads "Collect egg stickers", then the se-easter sprite,
// then the shared ending, with the colour tags around "egg stickers".
#define STICKERS(what, sprite)                                              \
    "Collect <color=#FFC000>" what " stickers</color> <sprite name=" sprite \
    "> from levels and daily puzzles to win rewards!"
// Works as above with a third literal, the Latin name, set in italics between brackets. The first
// argument may be longer than the row's title, as in "Purple Emperor" under the title "Emperor".
#define BUTTERFLIES(what, sprite, latin)                                                    \
    "Catch <color=#03E9FF>" what " butterflies</color> <sprite name=" sprite "> (<i>" latin \
    "</i>) from levels and daily puzzles to win rewards!"

// The order is part of the contract: the catalogue keeps it, and a row's position is handed to the
// weekly schedule, so the weekly rows must stay at 0, 1 and 2. The size must match the number of
// rows; a row too few doesn't compile either, because its type reference would have nothing to
// bind to.
const std::array<Row, 26> kRows = {{
    {Type::WeeklyChallenge_ThreeStarChallenge, Category::WeeklyChallenge, 0, "3-Star Hunt", kWeekly,
     Sprites::buttonBgPurple, "threeStarChallenge", nullptr, "<sprite name=threeStarChallenge>",
     "\U0001F31F\U0001F31F\U0001F31F", 0, "Win ",
     " levels with three stars for the first time to get your reward!"},
    {Type::WeeklyChallenge_LevelChallenge, Category::WeeklyChallenge, 0, "Level Climb", kWeekly,
     Sprites::buttonBgOrange, "levelChallenge", nullptr, "<sprite name=levelChallenge>", "\U0001F3C6", 0,
     "Pass ", " new levels to get your reward!"},
    {Type::WeeklyChallenge_StarChallenge, Category::WeeklyChallenge, 0, "Star Rush", kWeekly,
     Sprites::buttonBgCyan, "starChallenge", nullptr, "<sprite name=star>", "\U0001F31F", 0, "Collect ",
     " new stars to get your reward!"},
    {Type::SeasonalEvent_NewYear, Category::SeasonalEvent, 5, nullptr, kSeasonal, Sprites::buttonBgPurple,
     "newYearSeasonalEvent", "newYearJingle", "<sprite name=se-newYear>", "\U0001F389", 1,
     STICKERS("balloon", "se-newYear"), nullptr},
    {Type::SeasonalEvent_ValentinesDay, Category::SeasonalEvent, 6, "Valentine's Day", kSeasonal,
     Sprites::buttonBgPink, "valentinesDaySeasonalEvent", "valentinesDayJingle",
     "<sprite name=se-valentinesDay>", "\u2764\uFE0F", 1, STICKERS("heart", "se-valentinesDay"), nullptr},
    {Type::SeasonalEvent_StPatricksDay, Category::SeasonalEvent, 5, "St Patrick's Day", kSeasonal,
     Sprites::buttonBgGreen, "stPatricksDaySeasonalEvent", "stPatricksDayJingle",
     "<sprite name=se-stPatricksDay>", "\U0001F340", 1, STICKERS("clover", "se-stPatricksDay"), nullptr},
    // Its title and description name the game's age.
    {Type::SeasonalEvent_Anniversary, Category::SeasonalEvent, 3, nullptr, kSeasonal, Sprites::buttonBgPurple,
     "anniversarySeasonalEvent", "anniversaryJingle", "<sprite name=se-anniversary>", "\U0001F382", 1,
     nullptr, nullptr},
    {Type::SeasonalEvent_Easter, Category::SeasonalEvent, 7, "Egg Hunt", kSeasonal, Sprites::buttonBgYellow,
     "easterSeasonalEvent", "easterJingle", "<sprite name=se-easter>", "\U0001F423", 1,
     STICKERS("egg", "se-easter"), nullptr},
    {Type::SeasonalEvent_SpringBlossom, Category::SeasonalEvent, 5, "Spring Blossom", kSeasonal,
     Sprites::buttonBgPink, "springBlossomSeasonalEvent", "springBlossomJingle",
     "<sprite name=se-springBlossom>", "\U0001F338", 1, STICKERS("flower", "se-springBlossom"), nullptr},
    {Type::SeasonalEvent_SummerSolstice, Category::SeasonalEvent, 7, "Summer Solstice", kSeasonal,
     Sprites::buttonBgCyan, "summerSolsticeSeasonalEvent", "summerSolsticeJingle",
     "<sprite name=se-summerSolstice>", "\U0001F31E", 1, STICKERS("sun", "se-summerSolstice"), nullptr},
    {Type::SeasonalEvent_FishingTrip, Category::SeasonalEvent, 5, "Fishing Trip", kSeasonal,
     Sprites::buttonBgBlue, "fishingTripSeasonalEvent", "fishingTripJingle", "<sprite name=se-fishingTrip>",
     "\U0001F3A3", 1, STICKERS("fish", "se-fishingTrip"), nullptr},
    {Type::SeasonalEvent_BeachVacation, Category::SeasonalEvent, 6, "Beach Vacation", kSeasonal,
     Sprites::buttonBgYellow, "beachVacationSeasonalEvent", "beachVacationJingle",
     "<sprite name=se-beachVacation>", "\U0001F3D6\uFE0F", 1, STICKERS("beach ball", "se-beachVacation"),
     nullptr},
    {Type::SeasonalEvent_HarvestFestival, Category::SeasonalEvent, 6, "Harvest Festival", kSeasonal,
     Sprites::buttonBgGreen, "harvestFestivalSeasonalEvent", "harvestFestivalJingle",
     "<sprite name=se-harvestFestival>", "\U0001F33E", 1, STICKERS("wheat", "se-harvestFestival"), nullptr},
    {Type::SeasonalEvent_Halloween, Category::SeasonalEvent, 6, "Halloween", kSeasonal, Sprites::buttonBgBlue,
     "halloweenSeasonalEvent", "halloweenJingle", "<sprite name=se-halloween>", "\U0001F383", 1,
     STICKERS("pumpkin", "se-halloween"), nullptr},
    {Type::SeasonalEvent_Thanksgiving, Category::SeasonalEvent, 5, "Thanksgiving", kSeasonal,
     Sprites::buttonBgBrown, "thanksgivingSeasonalEvent", "thanksgivingJingle",
     "<sprite name=se-thanksgiving>", "\U0001F967", 1, STICKERS("pumpkin pie", "se-thanksgiving"), nullptr},
    {Type::SeasonalEvent_Xmas, Category::SeasonalEvent, 8, "Christmas", kSeasonal, Sprites::buttonBgRed,
     "xmasSeasonalEvent", "xmasJingle", "<sprite name=se-xmas>", "\U0001F384", 1,
     STICKERS("jingle bells", "se-xmas"), nullptr},
    {Type::ButterflyEvent_Azure, Category::ButterflyEvent, 8, "Azure", kButterfly, Sprites::buttonBgOrange,
     "azureButterflyEvent", "azureButterflyJingle", "<sprite name=butterfly-azure>", "\U0001F98B", 1,
     BUTTERFLIES("Azure", "butterfly-azure", "Celastrina ladon"), nullptr},
    {Type::ButterflyEvent_Peacock, Category::ButterflyEvent, 8, "Peacock", kButterfly, Sprites::buttonBgGreen,
     "peacockButterflyEvent", "peacockButterflyJingle", "<sprite name=butterfly-peacock>", "\U0001F98B", 1,
     BUTTERFLIES("Peacock", "butterfly-peacock", "Aglais io"), nullptr},
    {Type::ButterflyEvent_Monarch, Category::ButterflyEvent, 9, "Monarch", kButterfly, Sprites::buttonBgBlue,
     "monarchButterflyEvent", "monarchButterflyJingle", "<sprite name=butterfly-monarch>", "\U0001F98B", 1,
     BUTTERFLIES("Monarch", "butterfly-monarch", "Danaus plexippus"), nullptr},
    {Type::ButterflyEvent_Brimstone, Category::ButterflyEvent, 9, "Brimstone", kButterfly,
     Sprites::buttonBgPurple, "brimstoneButterflyEvent", "brimstoneButterflyJingle",
     "<sprite name=butterfly-brimstone>", "\U0001F98B", 1,
     BUTTERFLIES("Brimstone", "butterfly-brimstone", "Gonepteryx"), nullptr},
    {Type::ButterflyEvent_Ulysses, Category::ButterflyEvent, 9, "Ulysses", kButterfly,
     Sprites::buttonBgOrange, "ulyssesButterflyEvent", "ulyssesButterflyJingle",
     "<sprite name=butterfly-ulysses>", "\U0001F98B", 1,
     BUTTERFLIES("Ulysses", "butterfly-ulysses", "Papilio ulysses"), nullptr},
    {Type::ButterflyEvent_Emerald, Category::ButterflyEvent, 9, "Emerald", kButterfly, Sprites::buttonBgRed,
     "emeraldButterflyEvent", "emeraldButterflyJingle", "<sprite name=butterfly-emerald>", "\U0001F98B", 1,
     BUTTERFLIES("Emerald Swallowtail", "butterfly-emerald", "Papilio palinurus"), nullptr},
    {Type::ButterflyEvent_Emperor, Category::ButterflyEvent, 9, "Emperor", kButterfly,
     Sprites::buttonBgYellow, "emperorButterflyEvent", "emperorButterflyJingle",
     "<sprite name=butterfly-emperor>", "\U0001F98B", 1,
     BUTTERFLIES("Purple Emperor", "butterfly-emperor", "Apatura iris"), nullptr},
    {Type::ButterflyEvent_EasternTiger, Category::ButterflyEvent, 7, "Eastern Tiger", kButterfly,
     Sprites::buttonBgCyan, "easternTigerButterflyEvent", "easternTigerButterflyJingle",
     "<sprite name=butterfly-easternTiger>", "\U0001F98B", 1,
     BUTTERFLIES("Eastern Tiger", "butterfly-easternTiger", "Papilio glaucus"), nullptr},
    {Type::TreasureQuest, Category::TreasureQuest, 0, "Treasure Quest", nullptr, Sprites::buttonBgDarkBrown,
     "treasureQuest", nullptr, "<sprite name=treasureQuest-gem>", "\U0001F48E", 0,
     "Pass <color=#FFC000>new levels</color> without losing to win rewards!", nullptr},
    {Type::StarRace, Category::StarRace, 2, "Star Race", nullptr, Sprites::buttonBgBlue, "starRace",
     "starRaceJingle", "<sprite name=starRace-star>", "\U0001F680", 0,
     "Collect <color=#FFC000><sprite name=star> ", "</color> before others to win the prize!"},
}};

#undef STICKERS
#undef BUTTERFLIES

// The null check must come first, since building a std::string from a null pointer is undefined.
// Callers can tell "no text" from an empty text.
std::optional<std::string> TextOrNone(const char* text) {
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// Fills in the two text functions. Each closure owns copies of its strings and refers to neither
// the row nor the definition, so the definition can be copied or moved freely afterwards without
// its texts breaking.
void SetTexts(TimedChallengeDefinition& definition, const Row& row) {
    if (row.title != nullptr) {
        definition.GetTitle = [title = std::string(row.title)] { return title; };
    } else if (&row.type == &Type::SeasonalEvent_NewYear) {
        // The year is worked out when the title is read, not when the catalogue is built, so a
        // game left running over a long time still shows a current one.
        definition.GetTitle = [] { return "New Year " + std::to_string(Helper::GetClosestNewYear()); };
    } else {
        // Any row with a null title other than New Year ends up here, so a new event with a
        // computed title needs its own branch before this one.
        definition.GetTitle = [] { return TimedChallengeManager::GetAnniversaryTitle(); };
    }

    // Must be tested before the other cases: this row's description pointers are both null, and
    // the last branch would make a std::string from one of them. The age is asked for at each
    // call, and the goal is ignored.
    if (&row.type == &Type::SeasonalEvent_Anniversary) {
        definition.GetDescription = [](int) {
            return "Pomberly turns " + std::to_string(TimedChallengeManager::GetPomberlyAge()) +
                   " years! Collect <color=#FFC000>cake stickers</color> <sprite name=se-anniversary> from "
                   "levels "
                   "and daily puzzles to win rewards!";
        };
    } else if (row.descriptionAfterGoal != nullptr) {
        // For a goal of 15, Level Climb gives "Pass 15 new levels to get your reward!".
        definition.GetDescription = [before = std::string(row.description),
                                     after = std::string(row.descriptionAfterGoal)](int goal) {
            return before + std::to_string(goal) + after;
        };
    } else {
        // The goal parameter is unused but needed, so that callers can pass a goal to every event
        // without knowing whether its text shows one.
        definition.GetDescription = [text = std::string(row.description)](int) { return text; };
    }
}

// Reads the category from the definition, not from the row, so the category must be filled in
// before this call.
void SetSchedule(TimedChallengeDefinition& definition, const TimedChallengeManager& manager, int index) {
    switch (definition.category) {
        case Category::WeeklyChallenge:
            // Only the weekly events need their position, which is what tells the three apart
            // here; the type isn't passed separately.
            TimedChallengeSchedules::SetWeekly(definition, index);
            break;
        case Category::SeasonalEvent:
            TimedChallengeSchedules::SetSeasonal(definition);
            break;
        case Category::ButterflyEvent:
            TimedChallengeSchedules::SetButterfly(definition);
            break;
        // This family and the star race also receive the manager, while the other schedules are
        // set from the definition alone or with the index.
        case Category::TreasureQuest:
            TimedChallengeSchedules::SetTreasureQuest(definition, manager);
            break;
        case Category::StarRace:
            TimedChallengeSchedules::SetStarRace(definition, manager);
            break;
    }
}

// Asked by both the builder and the sprite list, so that a foreground sprite used by a definition
// is also listed. A family that gains a foreground needs to be added only here.
bool HasForeground(Category category) {
    return category == Category::TreasureQuest || category == Category::StarRace;
}

}  // namespace

// Gives one definition per row, in table order. The manager is passed on only to the Treasure
// Quest and Star Race schedules and isn't called directly here.
std::vector<TimedChallengeDefinition> BuildTimedChallengeCatalogue(const TimedChallengeManager& manager) {
    std::vector<TimedChallengeDefinition> catalogue;
    // With the space reserved, no definition moves while later ones are appended.
    catalogue.reserve(kRows.size());
    for (std::size_t index = 0; index < kRows.size(); ++index) {
        const Row& row = kRows[index];
        // Starts from a default definition and fills it in place, so a field not set below keeps
        // its default.
        TimedChallengeDefinition& definition = catalogue.emplace_back();
        definition.category = row.category;
        definition.restartMax = row.restartMax;
        // Points at the shared type object, not at the row, so comparing this pointer with a named
        // type works, as the reward code does for the anniversary.
        definition.type = &row.type;
        definition.buttonBg = std::string(row.buttonBg);
        definition.symbolButton = Sprites::ButtonSprite(row.assetKey);
        definition.symbolBig = Sprites::BigSprite(row.assetKey);
        definition.symbolThrow = Sprites::ThrowSprite(row.assetKey);
        // Left unset for the other families, which have no such sprite.
        if (HasForeground(row.category))
            definition.symbolButtonForeground = Sprites::ButtonForeground(row.assetKey);
        definition.symbolString = row.symbolString;
        definition.emoji = row.emoji;
        definition.subtitle = TextOrNone(row.subtitle);
        definition.comingSoonPromotionDays = row.comingSoonPromotionDays;
        definition.popupOpenSound = TextOrNone(row.popupOpenSound);
        SetTexts(definition, row);
        // Comes last, when the category, type and texts are in place for the schedule code to
        // read.
        SetSchedule(definition, manager, static_cast<int>(index));
    }
    return catalogue;
}

// Lists the ten button backgrounds, then three symbols for each row, plus a foreground for the two
// families that have one: 10 + 26 * 3 + 2 = 90 names. The backgrounds are written out by hand, so
// a new colour must be added here as well as in its row, whereas the symbols follow from the
// table.
std::vector<std::string> TimedChallengeSprites::All() {
    std::vector<std::string> names = {std::string(buttonBgOrange), std::string(buttonBgCyan),
                                      std::string(buttonBgPurple), std::string(buttonBgPink),
                                      std::string(buttonBgBlue),   std::string(buttonBgRed),
                                      std::string(buttonBgYellow), std::string(buttonBgGreen),
                                      std::string(buttonBgBrown),  std::string(buttonBgDarkBrown)};
    for (const Row& row : kRows) {
        for (const std::string& symbol :
             {BigSprite(row.assetKey), ButtonSprite(row.assetKey), ThrowSprite(row.assetKey)})
            names.push_back(symbol);
        if (HasForeground(row.category)) names.push_back(ButtonForeground(row.assetKey));
    }
    return names;
}
