#pragma once

#include <string_view>

namespace reader_fuzzing {

// An --input script: parsed, and its first frames delivered.
void FeedInputScript(std::string_view input);
// "prefs.json": every key it holds read as each type, then one written.
void FeedPrefsFile(std::string_view input);
// The command line, one argument a line, parsed as the game starts; each
// argument also through the date and safe-area parsers.
void FeedCommandLine(std::string_view input);
// A sprite's SVG file, sized as the engine reads it.
void FeedSvgSprite(std::string_view input);

}  // namespace reader_fuzzing
