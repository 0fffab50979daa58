// Plays shipped levels on the game's own board code and reports on them.
//
//   levelbot [--levels all|sample|hard|N|A-B|A-B/S,...] [--jobs N] [--seeds N] [--fps N]
//            [--out folder] [--assets folder] [--trace 0|1]
//
// Writes levels.csv, worlds.csv and curve.svg into the out folder. Fails
// (exit 1) naming every level the best player could not win.

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "levelbot/bot_report.h"
#include "levelbot/curve_chart.h"
#include "levelbot/level_pool.h"
#include "levelbot/level_selection.h"

namespace {

struct Options {
    std::vector<int> levels;
    int jobs = 1;
    int seeds = 3;
    PlayOptions play;
    std::filesystem::path out = ".";
};

std::optional<int> Whole(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    options.levels = *level_selection::Parse("all");
    options.jobs = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
    options.play.assetsFolder = BuildSettings::kAssetsDir;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string_view name = argv[k];
        const std::string_view value = argv[k + 1];
        std::optional<int> number;
        if (name == "--levels") {
            auto levels = level_selection::Parse(value);
            if (!levels) return std::nullopt;
            options.levels = std::move(*levels);
        } else if (name == "--jobs" && (number = Whole(value, 1, 1024))) {
            options.jobs = *number;
        } else if (name == "--seeds" && (number = Whole(value, 0, 64))) {
            options.seeds = *number;
        } else if (name == "--fps" && (number = Whole(value, 10, 240))) {
            options.play.framesPerSecond = *number;
        } else if (name == "--out") {
            options.out = value;
        } else if (name == "--trace" && (number = Whole(value, 0, 1))) {
            options.play.trace = *number == 1;
        } else if (name == "--assets") {
            options.play.assetsFolder = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0) return std::nullopt;
    return options;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: levelbot [--levels all|sample|hard|N|A-B|A-B/S,...] [--jobs N] [--seeds N] [--fps N]"
                     " [--out folder] [--assets folder] [--trace 0|1]\n";
        return 2;
    }
    std::vector<PlayJob> jobs;
    for (const int level : options->levels) {
        for (int player = 0; player <= options->seeds; ++player) jobs.push_back({level, player});
    }
    std::size_t done = 0;
    long long trials = 0;
    long long trialFrames = 0;
    const auto results = PlayAll(jobs, options->jobs, options->play, [&](const PlayResult& result) {
        done += 1;
        trials += result.outcome.trials;
        trialFrames += result.outcome.trialFrames;
        if (result.job.player == 0 && !(result.finished && result.outcome.won))
            std::cerr << "level " << result.job.level << ": the best player lost it\n";
        if (done % 200 == 0) std::cerr << done << " of " << jobs.size() << " runs\n";
    });

    const auto levels = LevelRows(results);
    const auto worlds = WorldRows(levels);
    std::error_code error;
    std::filesystem::create_directories(options->out, error);
    if (!WriteFile(options->out / "levels.csv", LevelsCsv(levels)) ||
        !WriteFile(options->out / "worlds.csv", WorldsCsv(worlds)) ||
        !WriteFile(options->out / "curve.svg", CurveChart(worlds, levels))) {
        std::cerr << "levelbot: cannot write the report into " << options->out << "\n";
        return 1;
    }
    int lost = 0;
    for (const LevelRow& row : levels) {
        if (row.won) continue;
        std::cout << "level " << row.level << " is not winnable by the best player\n";
        lost += 1;
    }
    std::cerr << trials << " trial shots, " << (trials > 0 ? trialFrames / trials : 0) << " frames each on average\n";
    std::cout << levels.size() - lost << " of " << levels.size() << " levels proven winnable\n";
    return lost == 0 ? 0 : 1;
}
