/*
 * Simulates the rivals of a star race and ranks the player among them. A rival's score is a replay
 * of random bursts of stars from the start of the race to now, padded if it trails the player. The
 * scores form a list with the player in front, the list becomes ranks, and the animation rule
 * compares the ranks before and after the pending stars. The only state kept between calls is the
 * player's last computed rank.
 */
#include "events/star_race_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace {

// 2^-32: a raw 32-bit draw as a fraction.
constexpr float kDrawScale = 0x1p-32f;
// The first burst comes after half an hour on average.
constexpr float kFirstBurstRate = 0.00055555557f;
// A draw close to 2^32 rounds up to a fraction of exactly 1, which would leave 0 for the
// logarithm. This floor keeps the longest wait finite, at about 16 times the average.
constexpr float kSmallestFraction = 0.0000001f;
constexpr std::array<float, 2> kPaddingWeights = {0.6666667f, 0.33333334f};

float SpeedFactor(int race) {
    if (race == 0) return 0.59f;
    if (race == 1) return 1.39f;
    return 4.0f;
}

float Fraction(Quillmoor::RNG& rng) {
    return static_cast<float>(rng.Next()) * kDrawScale;
}

// Clamps to the range of int, where a plain cast could wrap to the other sign.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int StarRaceHelper::GetNumOfBots(int raceIndexZeroIndexed) {
    return std::max(1, 4 - raceIndexZeroIndexed);
}

int StarRaceHelper::GetBotProgress(const std::string& seed, std::int32_t secondsElapsedSinceStart,
                                   int maxProgress, int botIndex, int raceIndexZeroIndexed,
                                   int playerProgress) {
    const std::int32_t e = secondsElapsedSinceStart;
    const int M = maxProgress;
    auto G = Helper::GetRNG(seed + "_independent_contribution_" + std::to_string(botIndex));
    const float f = SpeedFactor(raceIndexZeroIndexed);
    // Bursts per second: on average 2 f stars a day.
    const float u0 = Fraction(G);
    // The first draw fixes the rival's pace at 0.7 to 1.3 times the average. Dividing by 1.5
    // allows for the mean size of a burst, which is 0 to 3 stars, equally likely.
    const float lambda = (((u0 * 0.6f + 0.7f) * 2.0f) * f) / 1.5f / 24.0f / 60.0f / 60.0f;

    std::int64_t S = 0;
    float t = 0;
    bool firstWait = true;
    while (e > 0) {
        if (S >= M) {
            S += static_cast<std::int64_t>(std::nearbyint(static_cast<double>(static_cast<float>(e) - t)));
            break;
        }
        const float x = 1.0f - Fraction(G);
        const float rate = firstWait ? kFirstBurstRate : lambda;
        firstWait = false;
        // An exponentially distributed wait: 0.5 at the first rate gives 0.693 * 1800, about 1248
        // seconds. The draws must keep their order, wait then size, so that a later call replays
        // the same bursts and only adds new ones.
        t = t + -std::log(std::max(x, kSmallestFraction)) / rate;
        if (t >= static_cast<float>(e)) break;
        S += G.Next() & 3u;
    }

    // A rival far behind the player is padded up to just behind them, and
    // never over the goal.
    const std::int64_t P = playerProgress;
    if (S < P - 1 && S < M) {
        auto H = Helper::GetRNG(seed + "_bot_progress_padding_" + std::to_string(botIndex));
        // A step adds 0 or 1, so the sum can't pass the player's value minus 1. With the player at
        // 10 and the rival at 3, six steps give 3 to 9, and 5 on average.
        const std::int64_t steps = P - 1 - S;
        for (std::int64_t step = 0; step < steps; ++step)
            S += Helper::NextRandomIntegerWithWeights(H, kPaddingWeights);
        return Saturated(S < M ? S : static_cast<std::int64_t>(M) - 1);
    }
    return Saturated(S);
}

std::vector<int> StarRaceHelper::GetRocketProgresses(int playerProgress,
                                                     const UIRewardsSequencePanel& rewardsSequence) {
    ProgressManager* progress = ProgressManager::Instance();
    const std::int64_t progressId = progress != nullptr ? progress->GetProgressId() : 0;
    // A restart changes the seed and so brings new rival runs, while repeated calls within one
    // race replay the same ones.
    const std::string seed = "Star_Race_" + std::to_string(rewardsSequence.lastRestartLocalTimestamp) + "_" +
                             std::to_string(rewardsSequence.endTimestamp) + "_" + std::to_string(progressId);
    std::vector<int> values = {playerProgress};
    const int bots = GetNumOfBots(rewardsSequence.activeRewardIndex);
    for (int bot = 0; bot < bots; ++bot) {
        // A clock set back to before the start gives a negative time, for which no burst is
        // replayed.
        const std::int32_t elapsed = Saturated(static_cast<std::int64_t>(Helper::getLocalTimeStamp()) -
                                               rewardsSequence.lastRestartLocalTimestamp);
        values.push_back(GetBotProgress(seed, elapsed, rewardsSequence.progressItemMax, bot,
                                        rewardsSequence.activeRewardIndex, playerProgress));
    }
    return values;
}

// A rank is one more than the number of racers ahead, so 5, 7, 5 rank 2, 1, 3 and no two racers
// share a rank.
std::vector<int> StarRaceHelper::GetRocketRanks(const std::vector<int>& rocketProgresses) {
    std::vector<int> ranks;
    for (std::size_t i = 0; i < rocketProgresses.size(); ++i) {
        int rank = 1;
        for (std::size_t j = 0; j < rocketProgresses.size(); ++j) {
            if (rocketProgresses[j] > rocketProgresses[i] ||
                (j < i && rocketProgresses[j] == rocketProgresses[i]))
                rank += 1;
        }
        ranks.push_back(rank);
    }
    return ranks;
}

int StarRaceHelper::GetPlayerRank(int playerProgress, const UIRewardsSequencePanel& rewardsSequence) {
    return GetRocketRanks(GetRocketProgresses(playerProgress, rewardsSequence)).front();
}

bool StarRaceHelper::ShouldShowStarRaceProgressAnimation(const UIRewardsSequencePanel& rewardsSequence) {
    const int K = rewardsSequence.progressItemCount;
    const int A = rewardsSequence.animateAddToProgressItemCount;
    const int M = rewardsSequence.progressItemMax;
    const int before = GetPlayerRank(K, rewardsSequence);
    const int after = GetPlayerRank(K + A, rewardsSequence);
    // Read before the next line overwrites it, to notice a rank that changed since the previous
    // call. Each call therefore affects the next one's answer, even with the same panel values.
    const int last = playerStarRaceRank;
    playerStarRaceRank = after;
    return (K <= 2 && A > 0) || before != after || K + A >= M - 3 || (before != last && last > 0);
}
