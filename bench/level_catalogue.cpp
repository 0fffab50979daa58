// Reading the level catalogue at a level set-up: the notation rewrite, the
// parse and the naming of a catalogue the size of the shipped one, paid by
// the first set-up of a run; every later set-up reads the same text and is
// answered the kept world.

#include "board/level_catalogue.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kLevels = 1738;

// Levels like the shipped ones: square layouts of 13 or 15 cells a side (a
// few smaller) in the compact notation, with special kinds and starting
// queues; about a megabyte in all.
std::string GenerateCatalogue() {
    std::mt19937 random(1738);
    const std::string specials = "ABCDEFGHIKLMNOPQRSTUVWZaiopsxy";
    std::string text = "{\"levels\":[\n";
    for (int n = 0; n < kLevels; ++n) {
        const unsigned shape = random() % 12;
        const int side = shape == 0 ? 9 : shape < 5 ? 13 : 15;
        const int colours = 2 + static_cast<int>(random() % 5);
        text += "{\"numLayers\":" + std::to_string(side / 2) + ",\"numColors\":" + std::to_string(colours) +
                ",\"numPunishmentBubbles\":" + std::to_string(2 + random() % 6) +
                ",\"punishmentUpperLimit\":" + std::to_string(3 + random() % 8) +
                ",\"skullProbability\":0.05";
        if (n % 5 == 0) text += ",\"startingNewBubbles\":[1,2,-1]";
        text += ",\"layout\":[";
        const int origin = side * side / 2;
        for (int k = 0; k < side * side; ++k) {
            if (k > 0) text += ',';
            const unsigned roll = random() % 100;
            if (k == origin) {
                text += 'z';
            } else if (roll < 35 || k == 0) {
                // An array's first entry is never rewritten, so it is a number.
                text += '0';
            } else if (roll < 90) {
                text += std::to_string(1 + random() % static_cast<unsigned>(colours));
            } else {
                text += specials[random() % specials.size()];
            }
        }
        text += n + 1 < kLevels ? "]},\n" : "]}\n";
    }
    return text + "]}";
}

void BM_RewriteParseAndNameCatalogue(benchmark::State& state) {
    const std::string text = GenerateCatalogue();
    for (auto _ : state) {
        auto world = LevelCatalogue::ParseAndName(LevelCatalogue::PreprocessLevelText(text));
        benchmark::DoNotOptimize(world);
        if (!world.ok() || world.value().levels->size() != kLevels)
            state.SkipWithError("catalogue did not parse");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RewriteParseAndNameCatalogue)->Unit(benchmark::kMillisecond);

void BM_ParseAndNameRewrittenCatalogue(benchmark::State& state) {
    const std::string rewritten = LevelCatalogue::PreprocessLevelText(GenerateCatalogue());
    for (auto _ : state) {
        auto world = LevelCatalogue::ParseAndName(rewritten);
        benchmark::DoNotOptimize(world);
        if (!world.ok()) state.SkipWithError("catalogue did not parse");
    }
}
BENCHMARK(BM_ParseAndNameRewrittenCatalogue)->Unit(benchmark::kMillisecond);

void BM_LaterSetUpReadsTheKeptCatalogue(benchmark::State& state) {
    const std::string rewritten = LevelCatalogue::PreprocessLevelText(GenerateCatalogue());
    if (!LevelCatalogue::ParseAndNameShared(rewritten).ok()) state.SkipWithError("catalogue did not parse");
    for (auto _ : state) {
        auto world = LevelCatalogue::ParseAndNameShared(rewritten);
        benchmark::DoNotOptimize(world);
    }
    LevelCatalogue::ResetRunState();
}
BENCHMARK(BM_LaterSetUpReadsTheKeptCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
