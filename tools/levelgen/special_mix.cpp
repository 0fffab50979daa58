/*
 * Turns a level plan into a list of special kinds with counts. The obstacle share times the cell
 * count gives a budget; an introduction level spends it on its new kind alone, while other levels
 * give half to a featured kind, if there is one, and split the rest among kinds met earlier. Every
 * count is then held within its kind's limits. All chance comes from the generator passed in, so
 * adding or reordering draws changes the levels produced.
 */
#include "levelgen/special_mix.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelgen/special_schedule.h"
#include "progress/progress_manager.h"

namespace {

using BN = PlayManager::BN;
using Placement = SpecialMix::Placement;
using Style = SpecialMix::Style;
using Pick = SpecialMix::Pick;

// Each row holds kind, placement, fewest and most. The first row doubles as the fallback of
// StyleOf.
constexpr std::array<Style, 26> kStyles{{
    {PlayManager::Rock, Placement::Wall, 3, 14},
    {PlayManager::Ice, Placement::Scatter, 2, 12},
    {PlayManager::Skull, Placement::Scatter, 1, 3},
    {PlayManager::Zombie, Placement::Scatter, 1, 3},
    {PlayManager::Bomb, Placement::Scatter, 1, 3},
    {PlayManager::GreenIce, Placement::Scatter, 1, 4},
    {PlayManager::DoubleIce, Placement::Cluster, 2, 10},
    {PlayManager::Cloud, Placement::Scatter, 1, 2},
    {PlayManager::Honey, Placement::Cluster, 2, 5},
    {PlayManager::ColorBomb, Placement::Scatter, 1, 2},
    {PlayManager::BirdHouse, Placement::Scatter, 2, 5},
    {PlayManager::RainbowBomb, Placement::Scatter, 1, 2},
    {PlayManager::IceBomb, Placement::Scatter, 1, 3},
    {PlayManager::LockIce, Placement::Cluster, 3, 8},
    {PlayManager::ExclamationBubble, Placement::Scatter, 1, 3},
    {PlayManager::RainbowIce, Placement::Scatter, 3, 8},
    {PlayManager::WoodStrength1, Placement::Wall, 3, 14},
    {PlayManager::ChainStrength1, Placement::Cluster, 3, 10},
    {PlayManager::FlashBomb, Placement::Scatter, 1, 2},
    {PlayManager::TNT, Placement::Scatter, 1, 3},
    {PlayManager::PaintBubble, Placement::Scatter, 1, 3},
    {PlayManager::HoneyComb, Placement::Cluster, 3, 8},
    {PlayManager::EyeBall, Placement::Scatter, 2, 5},
    {PlayManager::BlackHole, Placement::Scatter, 1, 2},
    {PlayManager::MagicChain, Placement::Scatter, 2, 5},
    {PlayManager::BubbleWrap, Placement::Cluster, 3, 7},
}};

// A featured kind takes about half the budget, the others share the rest.
constexpr double kFeaturedShare = 0.5;
// Levels after an introduction that keep showing the new kind.
constexpr int kFollowUpLevels = 10;

// Rounds first, then limits: for rocks (3 to 14) a count of 2.4 becomes 3 and 20 becomes 14.
int Clamp(const Style& style, double count) {
    return std::clamp(static_cast<int>(std::lround(count)), style.fewest, style.most);
}

std::optional<BN> FeaturedKind(const LevelPlan& plan, GeneratorRandom& random) {
    // The meteor arrives on a board walled with rocks, which only it can smash.
    if (plan.number == ProgressManager::UnlockMeteorAfterLevel() + 1) return PlayManager::Rock;
    if (const auto band = SpecialSchedule::BandAt(plan.number)) {
        // The first level of a band features its kind without a draw; later ones do so with a
        // chance of 0.8. A miss returns at once, so inside a band no unbanded kind is featured.
        if (plan.number == band->firstLevel || random.Chance(0.8)) return band->kind;
        return std::nullopt;
    }
    for (const auto& intro : SpecialSchedule::UnbandedIntroductions()) {
        // Ice, introduced at 23, can be featured on levels 24 to 33. The unbanded introductions
        // lie at least 11 levels apart, so these windows don't overlap and a level makes at most
        // one draw here.
        if (plan.number > intro.level && plan.number <= intro.level + kFollowUpLevels && random.Chance(0.6)) {
            return intro.kind;
        }
    }
    return std::nullopt;
}

}  // namespace

const Style& SpecialMix::StyleOf(BN kind) {
    for (const Style& style : kStyles) {
        if (style.kind == kind) return style;
    }
    return kStyles.front();
}

std::vector<Pick> SpecialMix::For(const LevelPlan& plan, GeneratorRandom& random) {
    // Plans give levels below 12 a share of zero, so they get no specials and use no draws here.
    if (plan.obstacleShare <= 0) return {};
    const double budget = plan.obstacleShare * plan.cellCount;
    for (const auto& intro : SpecialSchedule::AllIntroductions()) {
        if (intro.level == plan.number) {
            const Style& style = StyleOf(intro.kind);
            // Small early budgets are raised to two above the minimum: level 12, if not hard, has
            // a budget of about 0.064 * 26 = 1.7 and still gets 5 rocks. The upper limit holds
            // too, so clouds stop at 2.
            return {{intro.kind, Clamp(style, std::max<double>(budget, style.fewest + 2))}};
        }
    }

    std::vector<Pick> picks;
    const auto featured = FeaturedKind(plan, random);
    if (featured) picks.push_back({*featured, Clamp(StyleOf(*featured), budget * kFeaturedShare)});

    std::vector<BN> pool;
    std::vector<double> weights;
    for (const auto& intro : SpecialSchedule::AllIntroductions()) {
        // Leaves out kinds not yet introduced, and the featured kind so that it isn't picked
        // twice.
        if (intro.level >= plan.number || (featured && intro.kind == *featured)) continue;
        pool.push_back(intro.kind);
        // Recent kinds come back more often than old ones.
        weights.push_back(plan.number - intro.level <= 150 ? 3.0 : 1.0);
    }
    // Hard levels bring back as many old kinds as the world allows, and one more.
    const int most = std::min<int>(static_cast<int>(pool.size()), 1 + plan.world / 30 + (plan.hard ? 1 : 0));
    // Hard levels take the full number, featured levels may take none, and other levels take at
    // least one so that they don't end up without specials.
    const int fewest = plan.hard ? most : featured ? 0 : 1;
    const int extras = random.Range(fewest, std::max(fewest, most));
    const double rest = budget * (featured ? 1 - kFeaturedShare : 1.0);
    for (int k = 0; k < extras && !pool.empty(); ++k) {
        // Weighted draw: with weights 3, 1, 3 and a draw of 3.5, the first weight is subtracted
        // and 0.5 falls within the second. The loop stops at the last index, so rounding can't run
        // past the end.
        double total = 0;
        for (double weight : weights) total += weight;
        double draw = random.Unit() * total;
        std::size_t chosen = 0;
        while (chosen + 1 < pool.size() && draw >= weights[chosen]) draw -= weights[chosen++];
        // With a budget of 12, a featured kind and two extras, each extra asks for 3. Clamping may
        // move the total away from the budget.
        picks.push_back({pool[chosen], Clamp(StyleOf(pool[chosen]), rest / extras)});
        // Pool and weights are parallel, so both lose the same index; removal also keeps a kind
        // from being drawn again.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return picks;
}
