// Cost of one atomic whole-file write of a progress-sized file: temporary
// file, write, fsync, rename and folder fsync.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/storage.h"

namespace {

void AtomicWrite20KB(benchmark::State& state) {
    // mkdtemp overwrites the six X's in place, so the path has to be a writable string; once it
    // succeeds, folder names the new directory.
    std::string folder = (std::filesystem::temp_directory_path() / "pomberly-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    engine::Storage::SetDataFolder(folder);
    const std::string text(20 * 1024, 'x');
    for (auto _ : state) {
        if (!engine::Storage::WriteText("data.json", text).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    // One iteration counts as 20 * 1024 = 20,480 bytes, from which the library reports a
    // throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    engine::Storage::ResetDataFolder();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
// Wall-clock time is used because a write waiting in fsync spends little processor time and would
// look too cheap.
BENCHMARK(AtomicWrite20KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
