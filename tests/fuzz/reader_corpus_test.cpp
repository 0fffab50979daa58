#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "reader_drivers.h"

namespace reader_fuzzing {

// Names the reader in test listings.
void PrintTo(const ReaderDriver& driver, std::ostream* out) {
    *out << driver.name;
}

}  // namespace reader_fuzzing

namespace {

// The inputs kept for a reader in one folder of fuzz/ ("corpus" or "crashers").
std::vector<std::filesystem::path> KeptInputs(const char* folder, const char* reader) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path dir = std::filesystem::path(POMBERLY_FUZZ_DIR) / folder / reader;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class ReaderCorpusTest : public ::testing::TestWithParam<reader_fuzzing::ReaderDriver> {};

// A reader that crashes, hangs or breaks its promise on a kept input takes
// this test down with it; the fuzz build finds such inputs, this replays them.
TEST_P(ReaderCorpusTest, EveryKeptInputIsReadSafely) {
    const reader_fuzzing::ReaderDriver& driver = GetParam();
    const auto corpus = KeptInputs("corpus", driver.name);
    EXPECT_FALSE(corpus.empty()) << "every reader is seeded with real files";
    for (const char* folder : {"corpus", "crashers"}) {
        for (const std::filesystem::path& file : KeptInputs(folder, driver.name)) {
            SCOPED_TRACE(file.string());
            driver.run(Contents(file));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpusTest,
                         ::testing::ValuesIn(reader_fuzzing::ReaderDrivers().begin(),
                                             reader_fuzzing::ReaderDrivers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
