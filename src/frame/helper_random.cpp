/*
 * Draws random numbers, weighted picks and whole sequences. Randomness comes from three sources: a
 * generator the caller passes in, one built locally from a seed, and the engine's shared
 * generator. With the first two, results depend on how many draws are made and in what order, so
 * adding, removing or moving a draw changes what a given seed produces. The sequence methods
 * refuse a negative length by logging an error and returning an empty list.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"
#include "frame/debug_console.h"
#include "frame/helper.h"

namespace {

// True means the caller must stop; it has to run before a length is cast to an unsigned size.
bool RefuseNegative(int count, std::string_view operation) {
    if (count >= 0) return false;
    DebugConsole::LogError(fmt::format("{}: negative length {}", operation, count));
    return true;
}

}  // namespace

int Helper::EngineRandomRange(int min, int maxExclusive) {
    return engine::Random::Range(min, maxExclusive);
}

Quillmoor::XXHashRNG Helper::GetRNG(std::string_view seed) {
    return Quillmoor::XXHashRNG(seed);
}

int Helper::NextRandomIntegerWithWeights(Quillmoor::RNG& rng, std::span<const float> weights) {
    float sum = 0;
    for (const float weight : weights) sum += weight;
    // With weights 1 and 3 and a draw of 0.5 the threshold is 2: the running total 1 does not pass
    // it, 4 does, so index 1 is picked. The draw is made even when weights is empty.
    const float threshold = sum * rng.NextFloat();
    float runningTotal = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningTotal += weights[i];
        // Strictly greater, so a leading zero weight is not picked when the threshold is 0.
        if (runningTotal > threshold) return static_cast<int>(i);
    }
    // The draw landed on the very end of the total: the last index that can be
    // picked at all, so the result is always an index of weights.
    for (std::size_t i = weights.size(); i-- > 0;) {
        if (weights[i] > 0) return static_cast<int>(i);
    }
    if (weights.empty()) {
        DebugConsole::LogError("NextRandomIntegerWithWeights: no weights");
        return -1;
    }
    // Reached when no weight is positive; the last index is returned without an error.
    return static_cast<int>(weights.size()) - 1;
}

std::vector<int> Helper::NextRandomIntegerSequenceWithWeights(Quillmoor::RNG& rng, int length,
                                                              std::span<const float> weights,
                                                              bool tryToAvoidRepeats) {
    if (RefuseNegative(length, "NextRandomIntegerSequenceWithWeights")) return {};
    const auto count = static_cast<std::size_t>(length);
    std::vector<int> picks;
    for (std::size_t i = 0; i < count; ++i) {
        // A place already filled by looking ahead is not drawn again.
        if (picks.size() <= i) picks.push_back(NextRandomIntegerWithWeights(rng, weights));
        if (!tryToAvoidRepeats || i == 0 || picks[i] != picks[i - 1]) continue;
        // Look up to six places ahead, drawing them early, for a different pick to
        // bring forward; picks drawn ahead are kept for their own places.
        std::size_t j = i;
        while (picks[j] == picks[i - 1] && j <= i + 5) {
            // Makes sure place j + 1 exists before the loop steps onto it and reads it.
            if (picks.size() < j + 2) picks.push_back(NextRandomIntegerWithWeights(rng, weights));
            ++j;
        }
        // Picks 2, 2, 5 become 2, 5, 2. When all six places ahead hold the same value too, nothing
        // is swapped and the repeat stays.
        if (picks[j] != picks[i]) std::swap(picks[i], picks[j]);
    }
    // Cuts off picks drawn ahead beyond the requested length.
    picks.resize(count);
    return picks;
}

std::vector<int> Helper::RandomSequenceWithSeed(int seed, int length, int minInclusive, int maxExclusive,
                                                bool avoidTwoSameNumbersInRow) {
    if (RefuseNegative(length, "RandomSequenceWithSeed")) return {};
    engine::MersenneRandom generator(static_cast<std::uint32_t>(seed));
    // With one possible value the redraw loop below would never end, so avoidance is switched off.
    // The subtraction is done in 64 bits because the distance between two ints can exceed the int
    // range.
    const bool canAvoid = static_cast<std::int64_t>(maxExclusive) - minInclusive > 1;
    std::vector<int> sequence;
    sequence.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        int entry = generator.Range(minInclusive, maxExclusive);
        // The test on i comes before back(), which must not be called on an empty list.
        while (avoidTwoSameNumbersInRow && canAvoid && i > 0 && entry == sequence.back()) {
            entry = generator.Range(minInclusive, maxExclusive);
        }
        sequence.push_back(entry);
    }
    return sequence;
}

std::vector<int> Helper::GetRandomSequence(int length, int minValueInclusive, int maxValueInclusive) {
    if (RefuseNegative(length, "GetRandomSequence")) return {};
    // The top of the int range cannot be made exclusive by adding one.
    const int maxExclusive =
        maxValueInclusive == std::numeric_limits<int>::max() ? maxValueInclusive : maxValueInclusive + 1;
    std::vector<int> sequence;
    sequence.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) sequence.push_back(EngineRandomRange(minValueInclusive, maxExclusive));
    return sequence;
}

// Returns indexes into elementCounts, not the counts. A count only matters by being zero or not:
// larger ones are not more likely, and none is used up.
std::vector<int> Helper::GetAppearingElementSequence(int sequenceLength, std::span<const int> elementCounts) {
    if (RefuseNegative(sequenceLength, "GetAppearingElementSequence")) return {};
    if (elementCounts.empty()) {
        DebugConsole::LogError("GetAppearingElementSequence: no element counts");
        return {};
    }
    constexpr int kMostDraws = 21;
    const int kinds = static_cast<int>(elementCounts.size());
    std::vector<int> sequence;
    sequence.reserve(static_cast<std::size_t>(sequenceLength));
    for (int i = 0; i < sequenceLength; ++i) {
        int k = EngineRandomRange(0, kinds);
        // At most 21 draws are made per place, so the loop ends even if every count is zero. The
        // last draw is then kept, which means an index with a zero count can still appear.
        for (int draws = 1; draws < kMostDraws && elementCounts[static_cast<std::size_t>(k)] == 0; ++draws) {
            k = EngineRandomRange(0, kinds);
        }
        sequence.push_back(k);
    }
    return sequence;
}

// Rounds up with a chance equal to the fractional part: 2.3 gives 3 about three times in ten and 2
// otherwise.
int Helper::ConvertFractionToIntSample(float fraction) {
    // NaN would fail both range comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(fraction)) return 0;
    const float whole = std::trunc(fraction);
    // Held to the int range so a huge fraction cannot overflow the conversion.
    const int n = whole >= 2147483648.0f   ? std::numeric_limits<int>::max()
                  : whole < -2147483648.0f ? std::numeric_limits<int>::min()
                                           : static_cast<int>(whole);
    const float r = engine::Random::Range(0.0f, 1.0f);
    // The limit check keeps n + 1 from overflowing.
    return r < fraction - static_cast<float>(n) && n < std::numeric_limits<int>::max() ? n + 1 : n;
}
