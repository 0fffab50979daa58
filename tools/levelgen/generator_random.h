#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The generator's own random source (splitmix64). The standard distributions
// differ between library versions, so every draw is mapped here by hand: the
// same seed gives the same catalogue on every machine.
class GeneratorRandom {
  public:
    explicit GeneratorRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [low, high]; high < low gives low.
    int Range(int low, int high);
    // Uniform in [0, 1).
    double Unit();
    bool Chance(double probability) { return Unit() < probability; }

    template <typename T>
    const T& Pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size()) - 1))];
    }

    // Fisher-Yates, drawing from this stream.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int k = static_cast<int>(items.size()) - 1; k > 0; --k) {
            std::swap(items[static_cast<std::size_t>(k)], items[static_cast<std::size_t>(Range(0, k))]);
        }
    }

  private:
    std::uint64_t state_;
};
