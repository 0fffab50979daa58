/*
 * Scores candidate shots by playing them out on copies, and repeats that at each rest until the
 * level ends or the shot limit is reached. PlayLevel settles the board, asks ChooseAim for an aim,
 * fires it and loops. ChooseAim feeds aim indices to an AimSearch, which runs TryAim in a forked
 * copy and keeps the best Trial. Only that Trial comes back from a copy, so the work counters are
 * added up in the calling process. ProveLevel puts whole PlayLevel runs in copies of their own,
 * whose trials fork again.
 */
#include "levelbot/level_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "levelbot/board_value.h"
#include "levelbot/forked_copy.h"
#include "levelbot/level_session.h"
#include "levelgen/generator_random.h"

namespace {

// The 49 aims span 156 degrees in 48 gaps of 3.25 degrees, so index 24 points straight up.
constexpr int kAimCount = 49;
// Divides the last index, 48, evenly, so the coarse pass reaches both ends of the fan with nine
// aims: 0, 6, 12 and so on to 48.
constexpr int kCoarseStep = 6;
constexpr double kLowestAimDegrees = 12;
constexpr double kHighestAimDegrees = 168;
// A board that is still busy after this long has gone wrong.
constexpr double kSettleSeconds = 40;
constexpr int kNoisyLookAhead = 4;
// Some shots leave the board exactly as it was (a kind swallows them): each
// such shot in a row makes the next one cost more, so the player never
// keeps firing into the same spot.
constexpr double kStallPenalty = 10;
constexpr double kNoisyAimErrorDegrees = 2.5;

float Radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180);
}

// What a trial shot came to, best first when compared.
struct Trial {
    int rank = 0;  // 0: nothing fired, lost or stuck; 1: at rest; 2: won
    double value = 0;
    int frames = 0;
};

// Rank decides first because the values of different ranks are on different scales: negated frames
// for a win, a board value at rest.
bool Better(const Trial& a, const Trial& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.value > b.value;
}

// Fires for real on the session it is given, so it has to run inside a copy. The frames counted
// include the two that Fire steps itself.
Trial TryAim(LevelSession& session, float angle, double before, int stalls) {
    Trial trial;
    const int start = session.framesRun();
    const bool settled = session.Fire(angle) && session.StepUntilSettled(kSettleSeconds);
    trial.frames = session.framesRun() - start;
    if (!settled) return trial;
    switch (session.state()) {
        case LevelState::Won:
            trial.rank = 2;
            // The sooner the better: fewer frames until the win.
            trial.value = -(session.framesRun() - start);
            break;
        case LevelState::AtRest:
            trial.rank = 1;
            trial.value = BoardValue(session.play());
            // Only an exactly unchanged value is penalised. With two stalls behind it, a shot that
            // leaves a board worth 50 scores 50 - 30 = 20 and loses to one that changes it to 25.
            if (trial.value == before) trial.value -= kStallPenalty * (stalls + 1);
            break;
        default:
            break;
    }
    return trial;
}

// Shuffles the whole fan and cuts it, so no aim is drawn twice; a count below 1 still gives one
// aim.
std::vector<int> DrawnAims(int count, GeneratorRandom& random) {
    std::vector<int> aims;
    for (int k = 0; k < kAimCount; ++k) aims.push_back(k);
    random.Shuffle(aims);
    aims.resize(static_cast<std::size_t>(std::clamp(count, 1, kAimCount)));
    return aims;
}

// The best aim found and what it came to; none when no trial ran.
struct Choice {
    int aim = -1;
    Trial trial;
};

class AimSearch {
  public:
    AimSearch(LevelSession& session, LevelOutcome& outcome, int stalls)
        : session_(session), outcome_(outcome), before_(BoardValue(session.play())), stalls_(stalls) {}

    void Try(int aim) {
        // Out-of-range aims are dropped here, so ChooseAim can step past either end of the fan
        // without checking.
        if (aim < 0 || aim >= kAimCount || tried_[static_cast<std::size_t>(aim)] || done()) return;
        tried_[static_cast<std::size_t>(aim)] = true;
        const auto trial = InForkedCopy<Trial>([&] { return TryAim(session_, AimAngle(aim), before_, stalls_); });
        // A copy that failed adds nothing to the counters, and its aim stays marked as tried.
        if (!trial) return;
        outcome_.trials += 1;
        outcome_.trialFrames += trial->frames;
        // The first trial is taken whatever its rank, so a board where every aim loses still
        // yields a shot. On a tie the earlier aim stays.
        if (best_.aim < 0 || Better(*trial, best_.trial)) best_ = {aim, *trial};
    }
    // A winning aim ends the search.
    bool done() const { return best_.aim >= 0 && best_.trial.rank == 2; }
    const Choice& best() const { return best_; }

  private:
    LevelSession& session_;
    LevelOutcome& outcome_;
    double before_;
    int stalls_;
    std::array<bool, kAimCount> tried_{};
    Choice best_;
};

Choice ChooseAim(const PlayerStyle& style, LevelSession& session, LevelOutcome& outcome, GeneratorRandom& random,
                 int stalls) {
    AimSearch search(session, outcome, stalls);
    switch (style.search) {
        case PlayerStyle::Search::Whole:
            for (int aim = 0; aim < kAimCount; ++aim) search.Try(aim);
            break;
        case PlayerStyle::Search::CoarseToFine:
            for (int aim = 0; aim < kAimCount; aim += kCoarseStep) search.Try(aim);
            for (const int step : {kCoarseStep / 2, 1}) {
                // Read again for each step, so the second step starts from the first one's winner:
                // from 24 it tries 21 and 27, and if 27 is better, then 26 and 28.
                const int centre = search.best().aim;
                search.Try(centre - step);
                search.Try(centre + step);
            }
            break;
        case PlayerStyle::Search::Drawn:
            for (const int aim : DrawnAims(style.lookAhead, random)) search.Try(aim);
            break;
    }
    return search.best();
}

// A normal draw by the Box-Muller transform, mapped by hand so every
// library gives the same number.
double NormalDraw(GeneratorRandom& random) {
    // Turns a draw of 0 into 1, which keeps the logarithm finite.
    const double u = 1 - random.Unit();
    const double v = random.Unit();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

}  // namespace

PlayerStyle PlayerStyle::Best() {
    return PlayerStyle{Search::CoarseToFine, 0, 0, 0};
}

PlayerStyle PlayerStyle::Thorough() {
    return PlayerStyle{Search::Whole, 0, 0, 0};
}

PlayerStyle PlayerStyle::Noisy(std::uint64_t seed) {
    return PlayerStyle{Search::Drawn, kNoisyLookAhead, kNoisyAimErrorDegrees, seed};
}

LevelOutcome ProveLevel(LevelSession& session, const PlayOptions& options) {
    const auto play = [&](const PlayerStyle& style) {
        // A copy that fails gives a default outcome, whose `opened` is false, so the check below
        // returns it without the thorough run.
        return InForkedCopy<LevelOutcome>([&] { return PlayLevel(session, style, options); }).value_or(LevelOutcome{});
    };
    const LevelOutcome quick = play(PlayerStyle::Best());
    if (quick.won || !quick.opened) return quick;
    LevelOutcome thorough = play(PlayerStyle::Thorough());
    // The result carries the work of both searches, not just the one that decided it.
    thorough.trials += quick.trials;
    thorough.trialFrames += quick.trialFrames;
    return thorough;
}

LevelOutcome ProveLevel(int level, const PlayOptions& options) {
    LevelSession session(level, options.framesPerSecond, options.assetsFolder, options.dataFolder);
    return ProveLevel(session, options);
}

int AimCount() {
    return kAimCount;
}

float AimAngle(int index) {
    // The product is a double before the division, so no fraction is lost: index 0 gives 12
    // degrees, 1 gives 15.25 and 48 gives 168.
    return Radians(kLowestAimDegrees + (kHighestAimDegrees - kLowestAimDegrees) * index / (kAimCount - 1));
}

LevelOutcome PlayLevel(int level, const PlayerStyle& style, const PlayOptions& options) {
    LevelSession session(level, options.framesPerSecond, options.assetsFolder, options.dataFolder);
    return PlayLevel(session, style, options);
}

LevelOutcome PlayLevel(LevelSession& session, const PlayerStyle& style, const PlayOptions& options) {
    LevelOutcome outcome;
    const int level = session.level();
    outcome.opened = session.opened();
    if (!outcome.opened) return outcome;
    // Mixing in the level gives the same player different draws on different levels, yet the same
    // draws on every run.
    GeneratorRandom random(style.seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(level));
    int stalls = 0;
    double previous = 0;
    while (session.play().GS->shots < options.maxShots) {
        if (!session.StepUntilSettled(kSettleSeconds) || session.state() != LevelState::AtRest) break;
        const double now = BoardValue(session.play());
        // Counts shots in a row that left the value unchanged; the test on shots keeps the first
        // rest from being compared with the initial 0.
        stalls = session.play().GS->shots > 0 && now == previous ? stalls + 1 : 0;
        previous = now;
        const Choice choice = ChooseAim(style, session, outcome, random, stalls);
        if (choice.aim < 0) break;
        if (options.trace) {
            std::fprintf(stderr, "level %d shot %d: aim %d, rank %d, value %.2f, board %.2f\n", level,
                         session.play().GS->shots + 1, choice.aim, choice.trial.rank, choice.trial.value,
                         BoardValue(session.play()));
        }
        // An exact player skips the draw. The error is added after the search, so the trial does
        // not foresee it.
        const double error = style.aimErrorDegrees > 0 ? NormalDraw(random) * style.aimErrorDegrees : 0;
        if (!session.Fire(AimAngle(choice.aim) + Radians(error))) break;
    }
    // The last shot allowed may still be in flight when the loop ends, and its result has to
    // count.
    session.StepUntilSettled(kSettleSeconds);
    const PlayManager::gameState& gs = *session.play().GS;
    outcome.won = session.state() == LevelState::Won;
    outcome.shots = gs.shots;
    outcome.stars = outcome.won ? gs.victoryStars : 0;
    return outcome;
}
