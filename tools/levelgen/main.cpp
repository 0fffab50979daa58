// Writes the level catalogue and the bubble tutorial table into the assets
// folder, or with --check validates the files there.
//
//   levelgen [--check] [assets-folder]

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "levelgen/bubble_tutorials.h"
#include "levelgen/catalogue_text.h"
#include "levelgen/catalogue_validator.h"
#include "levelgen/level_generator.h"
#include "levelgen/tool_files.h"

namespace {

// Returns the exit code: 1 when either file can't be read or any problem is found, 0 otherwise.
// Problems go to stderr and the verdict to stdout.
int Check(const std::filesystem::path& folder) {
    const auto catalogue = ToolFiles::Read(folder / CatalogueText::kFileName);
    const auto tutorials = ToolFiles::Read(folder / BubbleTutorials::kFileName);
    if (!catalogue || !tutorials) {
        std::cerr << "levelgen: cannot read the catalogue or the tutorial table in " << folder << "\n";
        return 1;
    }
    const auto problems = ValidateCatalogue(*catalogue, *tutorials);
    for (const auto& problem : problems) std::cerr << problem << "\n";
    std::cout << (problems.empty() ? "catalogue ok\n" : "catalogue has problems\n");
    return problems.empty() ? 0 : 1;
}

// Both texts are complete in memory before the first write, so the files on disk stay untouched
// while the levels are being generated.
int Generate(const std::filesystem::path& folder) {
    const std::string catalogue = CatalogueText::Write(LevelGenerator::GenerateCatalogue());
    const std::string tutorials = BubbleTutorials::Write(BubbleTutorials::Definitions());
    // The catalogue goes first, and if that write fails the tutorial table is not attempted.
    // Either failure ends with exit code 1.
    if (!ToolFiles::Write(folder / CatalogueText::kFileName, catalogue) ||
        !ToolFiles::Write(folder / BubbleTutorials::kFileName, tutorials)) {
        std::cerr << "levelgen: cannot write into " << folder << "\n";
        return 1;
    }
    std::cout << "wrote " << (folder / CatalogueText::kFileName).string() << " and "
              << (folder / BubbleTutorials::kFileName).string() << "\n";
    return 0;
}

}  // namespace

// Check and Generate share one signature, folder in and exit code out, which lets the shared
// runner take both as callbacks.
int main(int argc, char** argv) {
    return ToolFiles::RunGenerateOrCheck(argc, argv, "levelgen", Check, Generate);
}
