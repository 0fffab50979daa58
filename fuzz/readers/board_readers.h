#pragma once

#include <string_view>

namespace reader_fuzzing {

// The level catalogue: notation rewrite, parse, naming, look-up, overrides
// and the set-up's mends.
void FeedCatalogue(std::string_view input);
// "inGameSaved.json": read, checked, and when resumable resumed into a level
// that then plays a few seconds.
void FeedInGameSave(std::string_view input);

}  // namespace reader_fuzzing
