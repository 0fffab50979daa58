/*
 * Measures each level once, then runs seven independent groups of rules over the levels, their
 * measures and the tutorial table. Each group returns its problems as lines of text, and the lines
 * are joined in a fixed order, so one failure does not hide another. Levels are known by their
 * position: index 0 is level 1, and the measures share the index of their level. Worlds are
 * consecutive runs of equal length, and the hard levels in them are left out of the ordinary curve
 * and judged against it instead.
 */
#include "levelgen/catalogue_design_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "levelgen/board_analysis.h"
#include "levelgen/level_measures.h"
#include "levelgen/level_plan.h"
#include "levelgen/special_schedule.h"
#include "play/booster_definer.h"
#include "progress/progress_manager.h"

namespace {

using Level = PlayManager::mylevel;
using Definition = PlayManager::BubbleTutorialDefinition;
using Definitions = CatalogueDesignCheck::Definitions;

constexpr int kLevelsPerWorld = SpecialSchedule::kLevelsPerWorld;
// Later levels that must show a kind again after it was introduced.
constexpr int kRecurrences = 5;
// How much harder than its world's ordinary levels a hard level must be.
constexpr double kHardMargin = 1.15;
// In every stretch of this many worlds, this many holey and lopsided boards.
constexpr int kVarietyWorlds = 5;
// Holey and lopsided boards are counted separately and each count must reach this number.
constexpr int kVarietyLeast = 5;
// A board counts as holey when its fill ratio is below this.
constexpr double kHoleyFill = 0.8;
// A board counts as lopsided when its lopsidedness is above this.
constexpr double kLopsided = 0.5;
// Bubbles a wave adds per miss allowed between waves: beyond this the level
// bot loses levels, hard ones included, the waves coming faster than a player
// can clear them.
constexpr double kMostPressure = 1.0;
// The curve's driver, the mean difficulty of a world's ordinary levels (a
// colour weighs 10 points): a world may stray this far from the middle of its
// two neighbours, and the curve may rise this much over five worlds. A steeper
// start made the level bot's casual player drop from 90% to 40% wins within
// 60 worlds and then sit at 10% for the rest of the map.
constexpr double kMostOutOfLine = 5.0;
// The number of worlds averaged on each side when the curve is compared.
constexpr int kCurveSpan = 5;
// Limits in difficulty points between the means of two adjoining spans. The limit on a fall is
// stored as a positive number and negated where it is used.
constexpr double kSteepestRise = 7.0;
constexpr double kSteepestFall = 4.0;

std::string Where(int number) {
    return "level " + std::to_string(number) + ": ";
}

// The result is a reference, so a world without levels needs an empty list that outlives the call;
// hence the static.
const std::vector<Level>& LevelsOf(const PlayManager::myworld& world) {
    static const std::vector<Level> none;
    return world.levels ? *world.levels : none;
}

// The result has one entry for each level in the same order, which lets the other functions use
// one index for both lists.
std::vector<LevelMeasures> MeasureAll(const std::vector<Level>& levels) {
    std::vector<LevelMeasures> all;
    for (const Level& level : levels) all.push_back(LevelMeasures::Of(level));
    return all;
}

// This leans on the numeric order of the kinds, so a kind added or moved inside either range
// changes the answer. Higher strengths of wood and chains are left out because they share the
// tutorial of the first strength.
bool IsSpecialKind(int kind) {
    return (kind >= PlayManager::Rock && kind <= PlayManager::Skull) ||
           (kind >= PlayManager::Zombie && kind <= PlayManager::EyeBall &&
            kind != PlayManager::WoodStrength2 && kind != PlayManager::WoodStrength3 &&
            kind != PlayManager::WoodStrength4 && kind != PlayManager::ChainStrength2 &&
            kind != PlayManager::ChainStrength3) ||
           kind == PlayManager::Gold;
}

// Levels that open with a popup of their own: the laser, the meteor and the
// first use of each pregame bomb.
std::set<int> LevelsWithOwnPopup() {
    // A feature unlocked after level 10 would show its popup on level 11, hence the added 1 here
    // and for the boosters.
    std::set<int> levels{ProgressManager::UnlockLaserAfterLevel() + 1,
                         ProgressManager::UnlockMeteorAfterLevel() + 1};
    for (const BoosterDefiner& booster : BoosterDefiner::CreatePregameBoosterDefinitions()) {
        levels.insert(booster.unlockAfterLevel + 1);
    }
    return levels;
}

// Returns the first match, or null when the kind has no entry. The pointer goes into the caller's
// table and is good only as long as that table is unchanged.
const Definition* DefinitionOf(const Definitions& tutorials, int kind) {
    for (const Definition& definition : tutorials) {
        if (definition.numCode == kind) return &definition;
    }
    return nullptr;
}

// An empty list gives 0 instead of a division by zero. The 0.0 start value makes the sum a double;
// an integer 0 would cut off the fractions at every step.
double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

std::vector<std::string> CheckFirstLevels(const std::vector<Level>& levels,
                                          const std::vector<LevelMeasures>& measures) {
    std::vector<std::string> problems;
    // Returns at once because the code below reads the first two levels and their measures.
    if (levels.size() < 2) return {"the catalogue lacks its first lessons"};
    // Level 1: one colour, one small ring, so the first straight shot clears it.
    const LevelMeasures& first = measures[0];
    if (levels[0].numColors != 1 || first.obstacles > 0 || first.randomCells > 0 || first.cells == 0 ||
        first.cells > 18) {
        problems.push_back(Where(1) + "must be a small board of one colour that a straight shot clears");
    }
    // Level 2: two colours to match, nothing else.
    const LevelMeasures& second = measures[1];
    // Counts the distinct colours really placed, so the declared number of colours is not enough
    // on its own. A level without a layout yields no colours and is reported.
    std::set<int> colours;
    for (int value : levels[1].layout.value_or(std::vector<int>{})) {
        if (BoardAnalysis::IsColour(value)) colours.insert(value);
    }
    if (levels[1].numColors != 2 || colours.size() != 2 || second.obstacles > 0 || second.randomCells > 0) {
        problems.push_back(Where(2) + "must teach matching with two colours and nothing else");
    }
    // The meteor arrives on a board with rocks, which only it can smash.
    const int meteorLevel = ProgressManager::UnlockMeteorAfterLevel() + 1;
    // The size test comes first so that a catalogue ending before the meteor level skips this rule
    // and does not read past the measures.
    if (static_cast<int>(levels.size()) >= meteorLevel &&
        !measures[static_cast<std::size_t>(meteorLevel - 1)].kinds.contains(PlayManager::Rock)) {
        problems.push_back(Where(meteorLevel) + "introduces the meteor and must hold rocks");
    }
    return problems;
}

std::vector<std::string> CheckTutorialTable(const Definitions& tutorials, int levelCount) {
    std::vector<std::string> problems;
    std::set<int> kinds;
    std::set<int> levels;
    const std::set<int> ownPopup = LevelsWithOwnPopup();
    for (const Definition& definition : tutorials) {
        const std::string which = "tutorial of kind " + std::to_string(definition.numCode) + ": ";
        if (!IsSpecialKind(definition.numCode)) problems.push_back(which + "not a special kind");
        // The insert fails when the kind is already in the set, which catches the second and later
        // entries. The set is used again below for the required kinds.
        if (!kinds.insert(definition.numCode).second) problems.push_back(which + "listed twice");
        if (definition.name.empty() || definition.description.empty() || definition.sprite.empty()) {
            problems.push_back(which + "needs a name, a description and a sprite");
        }
        // The limit is the schedule's level count passed in by the caller, not the length of the
        // catalogue at hand. Level 0 is allowed and means that no level introduces the kind.
        if (definition.levelNum < 0 || definition.levelNum > levelCount) {
            problems.push_back(which + "level " + std::to_string(definition.levelNum) +
                               " is not in the catalogue");
        }
        // Entries without a level stop here; otherwise two of them would be reported as sharing
        // level 0. A negative level has already been reported above.
        if (definition.levelNum <= 0) continue;
        if (!levels.insert(definition.levelNum).second) {
            problems.push_back(which + "shares level " + std::to_string(definition.levelNum) +
                               " with another kind");
        }
        // Two popups must not open on the same level.
        if (ownPopup.contains(definition.levelNum)) {
            problems.push_back(which + "level " + std::to_string(definition.levelNum) +
                               " already opens with a popup of its own");
        }
    }
    // These kinds need an entry even if no level in the catalogue holds them.
    for (int required :
         {PlayManager::Bomb, PlayManager::FlashBomb, PlayManager::ColorBomb, PlayManager::Gold}) {
        if (!kinds.contains(required)) {
            problems.push_back("the tutorial table lacks kind " + std::to_string(required));
        }
    }
    return problems;
}

// Compares three sources in turn: the kinds the boards hold against the tutorials, the tutorials
// back against the boards, and the bands of the schedule against the boards.
std::vector<std::string> CheckIntroductions(const std::vector<LevelMeasures>& measures,
                                            const Definitions& tutorials) {
    const int count = static_cast<int>(measures.size());
    std::map<int, std::vector<int>> shownOn;  // kind -> levels that hold it
    std::map<int, int> firstPossible;         // kind -> first level that may produce it
    for (int n = 1; n <= count; ++n) {
        // Levels are visited in rising order, so each list is sorted, its front is the
        // introduction and its size less one is the number of returns.
        for (int kind : measures[static_cast<std::size_t>(n - 1)].kinds) shownOn[kind].push_back(n);
        // An existing entry is left alone by try_emplace, so the lowest level number stays.
        for (int kind : measures[static_cast<std::size_t>(n - 1)].possibleKinds)
            firstPossible.try_emplace(kind, n);
    }
    std::vector<std::string> problems;
    for (const auto& [kind, shown] : shownOn) {
        const std::string which = "kind " + std::to_string(kind) + ": ";
        const Definition* definition = DefinitionOf(tutorials, kind);
        if (definition == nullptr) {
            problems.push_back(which + "appears on level " + std::to_string(shown.front()) +
                               " but has no tutorial");
            // The rules below read the definition, so a kind without one goes no further.
            continue;
        }
        if (definition->levelNum != shown.front()) {
            problems.push_back(which + "first appears on level " + std::to_string(shown.front()) +
                               " but its tutorial says " + std::to_string(definition->levelNum));
        }
        // A random cell could show the kind to the player before its popup has explained it.
        if (firstPossible[kind] < shown.front()) {
            problems.push_back(which + "random cells may produce it on level " +
                               std::to_string(firstPossible[kind]) + ", before its introduction");
        }
        const int later = static_cast<int>(shown.size()) - 1;
        // The demand shrinks near the end of the catalogue. A kind introduced on level 100 of 103
        // must return (103 - 100) / 2 = 1 time, one introduced on the last level not at all, and
        // one with ten or more levels after it five times.
        if (later < std::min(kRecurrences, (count - shown.front()) / 2)) {
            problems.push_back(which + "never comes back after its introduction");
        }
    }
    // The opposite direction: an entry that names a level although no board holds its kind.
    // Entries with level 0 are exempt.
    for (const Definition& definition : tutorials) {
        if (definition.levelNum > 0 && !shownOn.contains(definition.numCode)) {
            problems.push_back("kind " + std::to_string(definition.numCode) + ": its tutorial names level " +
                               std::to_string(definition.levelNum) + " but no level holds it");
        }
    }
    for (const SpecialSchedule::Band& band : SpecialSchedule::Bands()) {
        const std::string which = "kind " + std::to_string(band.kind) + ": ";
        const auto found = shownOn.find(band.kind);
        if (found == shownOn.end() || found->second.front() != band.firstLevel) {
            problems.push_back(which + "must first appear at the start of its background, level " +
                               std::to_string(band.firstLevel));
            // The share below is only meaningful once the band starts where it should, and the
            // iterator may be at the end here.
            continue;
        }
        // The first showing is known to be the start of the band, so an upper bound is enough to
        // count the levels inside it.
        const auto inBand = std::count_if(found->second.begin(), found->second.end(),
                                          [&](int n) { return n <= band.lastLevel; });
        // The band is cut at the end of a short catalogue. Doubling the count avoids the rounding
        // of an integer half: in a band of 15 levels, 7 showings give 14 and are reported, while 8
        // give 16 and pass.
        if (2 * inBand < std::min(band.lastLevel, count) - band.firstLevel + 1) {
            problems.push_back(which + "shows on fewer than half the levels of its background");
        }
    }
    return problems;
}

// The mean difficulty of each world's ordinary levels, world 1 first.
std::vector<double> WorldDifficulties(const std::vector<LevelMeasures>& measures) {
    std::vector<double> worlds;
    // An incomplete world at the end gets no mean, so the rules built on this list leave its
    // levels out.
    for (std::size_t first = 0; first + kLevelsPerWorld <= measures.size(); first += kLevelsPerWorld) {
        std::vector<double> ordinary;
        for (int p = 0; p < kLevelsPerWorld; ++p) {
            const std::size_t k = first + static_cast<std::size_t>(p);
            // The index counts from 0 but the plan expects level numbers from 1.
            if (!LevelPlan::IsHard(static_cast<int>(k) + 1)) ordinary.push_back(measures[k].difficulty);
        }
        // A mean is stored even for a world with no ordinary levels, where it is 0. Skipping it
        // would shift every later world to the wrong index.
        worlds.push_back(Mean(ordinary));
    }
    return worlds;
}

std::vector<std::string> CheckCurve(const std::vector<Level>& levels,
                                    const std::vector<LevelMeasures>& measures) {
    const auto at = [&](int n) -> const Level& { return levels[static_cast<std::size_t>(n - 1)]; };
    const auto measured = [&](int n) -> const LevelMeasures& {
        return measures[static_cast<std::size_t>(n - 1)];
    };
    // Whether level b asks at least as much as level a in colours, board
    // size and punishment.
    const auto atLeastAsHard = [&](int a, int b) {
        return at(b).numColors >= at(a).numColors && measured(b).cells >= measured(a).cells &&
               at(b).punishmentUpperLimit <= at(a).punishmentUpperLimit &&
               at(b).numPunishmentBubbles >= at(a).numPunishmentBubbles;
    };
    std::vector<std::string> problems;
    const std::vector<double> worlds = WorldDifficulties(measures);
    for (int w = 0; w < static_cast<int>(worlds.size()); ++w) {
        // Holds the last ordinary level of this world. It starts empty in each world, so the first
        // level of a world is not measured against the end of the one before.
        std::optional<int> previous;
        for (int p = 0; p < kLevelsPerWorld; ++p) {
            const int n = w * kLevelsPerWorld + p + 1;
            // Hard levels do not become the previous level, so the ordinary level after one is
            // compared with the ordinary level before it.
            if (LevelPlan::IsHard(n)) continue;
            // Within a world each ordinary level asks a little more than the last...
            if (previous && !atLeastAsHard(*previous, n)) {
                problems.push_back(Where(n) + "is easier than the level before it in its world");
            }
            // ...and each world more than the one before, place for place.
            const int before = n - kLevelsPerWorld;
            // A place that held a hard level in the world before has no ordinary level to compare
            // with and is passed over.
            if (w > 0 && !LevelPlan::IsHard(before) && !atLeastAsHard(before, n)) {
                problems.push_back(Where(n) + "is easier than its place in the world before");
            }
            previous = n;
        }
        for (int p = 0; p < kLevelsPerWorld; ++p) {
            const int n = w * kLevelsPerWorld + p + 1;
            // With a world mean of 40 and the margin of 1.15, a hard level needs a difficulty of
            // about 46.
            if (LevelPlan::IsHard(n) &&
                measured(n).difficulty < kHardMargin * worlds[static_cast<std::size_t>(w)]) {
                problems.push_back(Where(n) + "is on the hard list but not clearly harder than its world");
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckPressure(const std::vector<Level>& levels) {
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        const Level& level = levels[k];
        // The cast keeps the fraction: 5 bubbles over 4 misses give 1.25 and are reported, where
        // integer division would give 1 and pass. A limit of 0 is counted as 1 to avoid dividing
        // by zero.
        const double pressure =
            static_cast<double>(level.numPunishmentBubbles) / std::max(1, level.punishmentUpperLimit);
        if (pressure > kMostPressure)
            problems.push_back(Where(n) + "adds its waves faster than a player can clear them");
    }
    return problems;
}

std::string WorldWhere(std::size_t index) {
    return "world " + std::to_string(index + 1) + ": ";
}

// The curve's driver, world by world: no world out of line with its
// neighbours, and over every five worlds a gentle rise.
std::vector<std::string> CheckWorldCurve(const std::vector<LevelMeasures>& measures) {
    std::vector<std::string> problems;
    const std::vector<double> worlds = WorldDifficulties(measures);
    // Mean difficulty of the five worlds starting at an index. The caller must make sure that all
    // five exist, as the iterators are not checked.
    const auto span = [&](std::size_t first) {
        return Mean({worlds.begin() + static_cast<std::ptrdiff_t>(first),
                     worlds.begin() + static_cast<std::ptrdiff_t>(first + kCurveSpan)});
    };
    // The first and last worlds have only one neighbour and are skipped. Writing the bound as w +
    // 1 avoids the unsigned wrap that size() - 1 would give on an empty list.
    for (std::size_t w = 1; w + 1 < worlds.size(); ++w) {
        // With means of 40, 52 and 50, the middle of the neighbours is 45 and the world strays by
        // +7, which is reported.
        const double stray = worlds[w] - (worlds[w - 1] + worlds[w + 1]) / 2;
        if (std::abs(stray) > kMostOutOfLine) {
            problems.push_back(WorldWhere(w) + "is out of line with its neighbours " +
                               fmt::format("({:+.1f} points, at most {:.1f})", stray, kMostOutOfLine));
        }
    }
    // The window slides one world at a time and needs five worlds on each side, so fewer than ten
    // worlds are not judged. The first round sets worlds 6 to 10 against worlds 1 to 5 and reports
    // under world 6.
    for (std::size_t w = kCurveSpan; w + kCurveSpan <= worlds.size(); ++w) {
        const double rise = span(w) - span(w - kCurveSpan);
        if (rise > kSteepestRise) {
            problems.push_back(WorldWhere(w) + "the curve rises too steeply into it " +
                               fmt::format("({:.1f} points over {} worlds, at most {:.1f})", rise, kCurveSpan,
                                           kSteepestRise));
        }
        if (rise < -kSteepestFall) {
            problems.push_back(WorldWhere(w) + "the curve falls into it " +
                               fmt::format("({:.1f} points over {} worlds)", rise, kCurveSpan));
        }
    }
    return problems;
}

std::vector<std::string> CheckVariety(const std::vector<Level>& levels,
                                      const std::vector<LevelMeasures>& measures) {
    std::vector<std::string> problems;
    std::set<std::vector<int>> layouts;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // The set compares whole layouts across the full catalogue, so the later of two equal
        // boards is reported however far apart they are. Levels without a layout are ignored.
        if (levels[k].layout && !layouts.insert(*levels[k].layout).second) {
            problems.push_back(Where(static_cast<int>(k + 1)) + "repeats an earlier layout");
        }
    }
    const int stretch = kVarietyWorlds * kLevelsPerWorld;
    // The stretches do not overlap, and an incomplete one at the end is not judged.
    for (int start = 0; start + stretch <= static_cast<int>(levels.size()); start += stretch) {
        int holey = 0;
        int lopsided = 0;
        for (int k = start; k < start + stretch; ++k) {
            const LevelMeasures& measured = measures[static_cast<std::size_t>(k)];
            // The two counts are independent, so a single board can add to both.
            holey += measured.fillRatio < kHoleyFill ? 1 : 0;
            lopsided += measured.lopsidedness > kLopsided ? 1 : 0;
        }
        if (holey < kVarietyLeast || lopsided < kVarietyLeast) {
            problems.push_back("levels " + std::to_string(start + 1) + "-" + std::to_string(start + stretch) +
                               " lack rings, spirals, petals or lopsided boards");
        }
    }
    return problems;
}

}  // namespace

std::vector<std::string> CatalogueDesignCheck::Check(const PlayManager::myworld& world,
                                                     const Definitions& tutorials) {
    std::vector<std::string> problems;
    const std::vector<Level>& levels = LevelsOf(world);
    const std::vector<LevelMeasures> measures = MeasureAll(levels);
    // The order in this list is the order of the report. All groups have run by the time the loop
    // starts.
    for (auto&& part :
         {CheckFirstLevels(levels, measures), CheckTutorialTable(tutorials, SpecialSchedule::kLevelCount),
          CheckIntroductions(measures, tutorials), CheckCurve(levels, measures), CheckWorldCurve(measures),
          CheckPressure(levels), CheckVariety(levels, measures)}) {
        problems.insert(problems.end(), part.begin(), part.end());
    }
    return problems;
}
