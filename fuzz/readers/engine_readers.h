#pragma once

#include <string_view>

namespace reader_fuzzing {

// An --input script: parsed, and its first frames delivered.
void FeedInputScript(std::string_view input);

}  // namespace reader_fuzzing
