// Plays shipped levels on the game's own board code and reports on them.
//
//   levelbot [--help] [--levels all|sample|hard|N|A-B|A-B/S,...] [--jobs N] [--seeds N] [--fps N]
//            [--out folder] [--assets folder] [--trace 0|1]
//
// Writes levels.csv, worlds.csv and curve.svg into the out folder. Fails
// (exit 1) naming every level the best player could not win.

#include <unistd.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "build_settings.h"
#include "levelbot/bot_report.h"
#include "levelbot/curve_chart.h"
#include "levelbot/level_pool.h"
#include "levelbot/level_selection.h"
#include "levelgen/tool_files.h"
#include "levelgen/tool_flags.h"

namespace {

// What the command line settles. PlayOptions travels on to the level processes, while the other
// fields are used here.
struct Options {
    std::vector<int> levels;
    int jobs = 1;
    int seeds = 3;
    PlayOptions play;
    std::filesystem::path out = ".";
};

// Refuses text with anything left over, such as "8x", and numbers outside low to high, both ends
// included.
std::optional<int> Whole(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Reads a whole number from low to high into target.
ToolFlags::Reader WholeInto(int& target, int low, int high) {
    // The target is held by reference and must outlive the flags' parsing; the bounds are copied
    // because they end with this call. A refused text leaves the target as it was.
    return [&target, low, high](std::string_view text) {
        const auto number = Whole(text, low, high);
        if (number) target = *number;
        return number.has_value();
    };
}

// The options, or the exit code the tool ends with instead (--help, a refused flag).
std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    // Taken without a check because "all" involves no number that Parse could refuse.
    options.levels = *level_selection::Parse("all");
    // sysconf gives -1 when it cannot tell, which becomes a single job.
    options.jobs = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    options.play.assetsFolder = BuildSettings::kAssetsDir;
    // WholeInto writes ints, so the switch is read into one and turned into a bool once the flags
    // are parsed.
    int trace = 0;
    ToolFlags flags("levelbot",
                    "Plays shipped levels on the game's own board code and writes levels.csv, worlds.csv and\n"
                    "curve.svg; fails (exit 1) naming every level the best player could not win.");
    flags.Value("--levels", "all|sample|hard|N|A-B|A-B/S,...", "the levels to play (default: all)",
                [&](std::string_view value) {
                    auto levels = level_selection::Parse(value);
                    // Replaces the default selection instead of adding to it.
                    if (levels) options.levels = std::move(*levels);
                    return levels.has_value();
                });
    flags.Value("--jobs", "N", "levels played at once, 1 to 1024 (default: one per core)",
                WholeInto(options.jobs, 1, 1024));
    flags.Value("--seeds", "N", "weaker players per level, 0 to 64 (default: 3)", WholeInto(options.seeds, 0, 64));
    flags.Value("--fps", "N", "frames per second of the play, 10 to 240 (default: 60)",
                WholeInto(options.play.framesPerSecond, 10, 240));
    flags.Value("--out", "folder", "where the report goes (default: here)", [&](std::string_view value) {
        options.out = value;
        return !value.empty();
    });
    flags.Value("--assets", "folder", "the assets folder (default: the build's)", [&](std::string_view value) {
        options.play.assetsFolder = value;
        return !value.empty();
    });
    flags.Value("--trace", "0|1", "1 logs every shot", WholeInto(trace, 0, 1));
    // The readers fill `options` and `trace` during this call, so neither is final before it.
    if (const auto exitCode = flags.Parse(argc, argv)) return *exitCode;
    options.play.trace = trace == 1;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    // Points into `parsed`, which stays alive until main ends.
    const Options* options = &std::get<Options>(parsed);
    std::vector<PlayJob> jobs;
    for (const int level : options->levels) {
        // A level's players stay next to each other because PlayAll gives neighbouring jobs of one
        // level a shared process. With three seeds that is players 0 to 3, four jobs per level.
        for (int player = 0; player <= options->seeds; ++player) jobs.push_back({level, player});
    }
    std::size_t done = 0;
    long long trials = 0;
    long long trialFrames = 0;
    // Called from PlayAll's own loop in this process, so plain counters do. Levels report in the
    // order they end, while `results` keeps the order of `jobs`.
    const auto results = PlayAll(jobs, options->jobs, options->play, [&](const PlayResult& result) {
        done += 1;
        trials += result.outcome.trials;
        trialFrames += result.outcome.trialFrames;
        // A best player whose process failed counts as a loss too, since nothing was proven.
        if (result.job.player == 0 && !(result.finished && result.outcome.won))
            std::cerr << "level " << result.job.level << ": the best player lost it\n";
        if (done % 200 == 0) std::cerr << done << " of " << jobs.size() << " runs\n";
    });

    const auto levels = LevelRows(results);
    const auto worlds = WorldRows(levels);
    std::error_code error;
    // The error is not looked at here: if the folder is missing, the first write fails and is
    // reported below.
    std::filesystem::create_directories(options->out, error);
    // Stops at the first file that cannot be written, so files written before it stay in the
    // folder.
    if (!ToolFiles::Write(options->out / "levels.csv", LevelsCsv(levels)) ||
        !ToolFiles::Write(options->out / "worlds.csv", WorldsCsv(worlds)) ||
        !ToolFiles::Write(options->out / "curve.svg", CurveChart(worlds, levels))) {
        std::cerr << "levelbot: cannot write the report into " << options->out << "\n";
        return 1;
    }
    // Counted from the rows, after the report is written, so a run with lost levels still leaves
    // its files behind.
    int lost = 0;
    for (const LevelRow& row : levels) {
        if (row.won) continue;
        std::cout << "level " << row.level << " is not winnable by the best player\n";
        lost += 1;
    }
    // Guards against dividing by zero when no trial ran. The average is a whole number: 1000
    // frames over 3 trials show as 333. Work figures go to standard error, which leaves the
    // verdicts alone on standard output.
    std::cerr << trials << " trial shots, " << (trials > 0 ? trialFrames / trials : 0) << " frames each on average\n";
    std::cout << levels.size() - lost << " of " << levels.size() << " levels proven winnable\n";
    // A single lost level fails the run; the count itself is not used as the exit code, which
    // keeps only its low eight bits and would turn 256 into success.
    return lost == 0 ? 0 : 1;
}
