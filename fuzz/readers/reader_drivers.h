#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace reader_fuzzing {

// One reader of outside input, fed one input as the game would meet it: a
// file in the data folder (or a reply, or a script), read through the game's
// own code. Each aborts when the reader breaks a promise it makes beyond not
// crashing (a damaged file kept, a refusal never turned into consent).
struct ReaderDriver {
    const char* name;
    void (*run)(std::string_view input);
};

// Every driver, by the name of its fuzz target and corpus folder.
std::span<const ReaderDriver> ReaderDrivers();

// An input of two files: its first line (without the line break) and the rest.
std::pair<std::string_view, std::string_view> SplitAtFirstLine(std::string_view input);

// Aborts with the message when the condition fails.
void Require(bool condition, const char* promise);

}  // namespace reader_fuzzing
