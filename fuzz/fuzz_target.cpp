// The libFuzzer entry of one reader, chosen at build time by name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "reader_drivers.h"

namespace {

const reader_fuzzing::ReaderDriver& Driver() {
    // The search runs once, on the first call, and later inputs reuse its result. An unknown name
    // aborts the process, so a wrong build setting shows at the first input.
    static const reader_fuzzing::ReaderDriver* found = [] {
        for (const reader_fuzzing::ReaderDriver& driver : reader_fuzzing::ReaderDrivers()) {
            if (std::strcmp(driver.name, POMBERLY_FUZZ_READER) == 0) return &driver;
        }
        std::fprintf(stderr, "no reader named %s\n", POMBERLY_FUZZ_READER);
        std::abort();
    }();
    return *found;
}

}  // namespace

// The view carries the length; the bytes have no terminating zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver().run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
