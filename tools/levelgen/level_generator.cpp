/*
 * Builds a level from its number and one fixed seed, so a level can be generated again without the
 * others. Shape, growth, painting, specials, colour top-up and random cells run in that order on a
 * single random stream, each working on what the step before left. A new draw in an early step
 * therefore changes the later ones of that level, but not the other levels.
 */
#include "levelgen/level_generator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "levelgen/board_analysis.h"
#include "levelgen/colour_painter.h"
#include "levelgen/generator_random.h"
#include "levelgen/layout_grower.h"
#include "levelgen/layout_shape.h"
#include "levelgen/level_plan.h"
#include "levelgen/special_mix.h"
#include "levelgen/special_placement.h"
#include "levelgen/special_schedule.h"

namespace {

using Shape = LayoutShape::Kind;

// Every colour keeps this many plain bubbles, so the queue can always offer it.
constexpr int kLeastPerColour = 2;

// Levels 1 and 2 take the plain hexagon without a draw. For a hard level outside world 1 the tough
// shapes come up 80% of the time: 0.6 directly, plus half of the remaining 0.4, since four of the
// eight in kAll are tough.
Shape ChooseShape(const LevelPlan& plan, GeneratorRandom& random) {
    static constexpr std::array<Shape, 4> kGentle{Shape::Hexagon, Shape::Disc, Shape::Petals, Shape::Rings};
    static constexpr std::array<Shape, 8> kAll{Shape::Hexagon, Shape::Disc,  Shape::Rings,    Shape::Spiral,
                                               Shape::Petals,  Shape::Lobes, Shape::Crescent, Shape::Sponge};
    static constexpr std::array<Shape, 4> kTough{Shape::Spiral, Shape::Lobes, Shape::Crescent, Shape::Sponge};
    if (plan.number <= 2) return Shape::Hexagon;
    if (plan.world == 1) return random.Pick(std::span<const Shape>(kGentle));
    if (plan.hard && random.Chance(0.6)) return random.Pick(std::span<const Shape>(kTough));
    return random.Pick(std::span<const Shape>(kAll));
}

bool IsIntroduction(int number) {
    const auto intros = SpecialSchedule::AllIntroductions();
    return std::any_of(intros.begin(), intros.end(),
                       [&](const auto& intro) { return intro.level == number; });
}

bool Introduced(PlayManager::BN kind, int number) {
    const auto level = SpecialSchedule::IntroductionLevel(kind);
    // A kind counts from the level after its introduction: introduced at 20, it is out at 20 and
    // in at 21. A kind without an introduction level stays out.
    return level && *level < number;
}

// Turns a share of the colour cells into random cells, which set-up fills
// with a colour or, now and then, one of the random kinds met so far.
void AddRandomCells(Board& board, PlayManager::mylevel& level, const LevelPlan& plan,
                    GeneratorRandom& random) {
    // An introduction level gets no random cells and keeps its default probabilities.
    if (plan.randomShare <= 0 || IsIntroduction(plan.number)) return;
    const auto chance = [&](PlayManager::BN kind, float probability) {
        return Introduced(kind, plan.number) ? probability : 0.0f;
    };
    level.rockProbability = chance(PlayManager::Rock, 0.03f);
    level.iceProbability = chance(PlayManager::Ice, 0.05f);
    level.skullProbability = chance(PlayManager::Skull, 0.01f);
    level.zombieProbability = chance(PlayManager::Zombie, 0.015f);
    level.spreadingIceProbability = chance(PlayManager::GreenIce, 0.02f);
    std::array<int, 7> counts{};
    std::vector<Cell> colours;
    for (const auto& [cell, value] : board) {
        if (!BoardAnalysis::IsColour(value)) continue;
        ++counts[static_cast<std::size_t>(value)];
        colours.push_back(cell);
    }
    // A share of the whole board, not just of the coloured cells, rounded down: 0.1 of 55 cells
    // makes 5.
    int left = static_cast<int>(plan.randomShare * static_cast<double>(board.size()));
    while (left > 0 && !colours.empty()) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(colours.size()) - 1));
        const Cell cell = colours[k];
        // Taken out even if it is then skipped, so the loop ends when no candidates are left,
        // perhaps with fewer random cells than planned.
        colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(k));
        int& count = counts[static_cast<std::size_t>(board[cell])];
        if (count <= kLeastPerColour) continue;
        --count;
        board[cell] = PlayManager::RandomBubble;
        --left;
    }
}

}  // namespace

PlayManager::mylevel LevelGenerator::Generate(int number) {
    const LevelPlan plan = LevelPlan::For(number);
    GeneratorRandom random(kCatalogueSeed ^ (static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ULL));
    const LayoutShape shape = LayoutShape::Make(ChooseShape(plan, random), random);
    Board board = ColourPainter::Paint(GrowLayout(shape, plan.cellCount), shape, plan, random);
    PlaceSpecials(board, SpecialMix::For(plan, random), plan, random);
    // Runs after PlaceSpecials so that it counts the colours as that step leaves them, and before
    // AddRandomCells, which spares the last two cells of a colour but does not add any.
    ColourPainter::KeepEveryColour(board, plan.numColors, kLeastPerColour, random);

    PlayManager::mylevel level;
    level.level = number;
    level.numColors = plan.numColors;
    level.numPunishmentBubbles = plan.numPunishmentBubbles;
    level.punishmentUpperLimit = plan.punishmentUpperLimit;
    level.lowFriction = plan.lowFriction;
    AddRandomCells(board, level, plan, random);
    // numLayers ends up as the outermost ring that holds a cell.
    for (const auto& [cell, value] : board)
        level.numLayers = std::max(level.numLayers, HexCells::Distance(cell));
    level.layout = LayoutGrid::Write(board);
    return level;
}

PlayManager::myworld LevelGenerator::GenerateCatalogue() {
    PlayManager::myworld world;
    world.levels.emplace();
    // Index k holds level k + 1, the same numbering LevelFormatCheck uses in its messages.
    for (int number = 1; number <= SpecialSchedule::kLevelCount; ++number)
        world.levels->push_back(Generate(number));
    return world;
}
