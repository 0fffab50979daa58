#pragma once

#include <string_view>

namespace reader_fuzzing {

// "worlds.json": read, and each world built and stacked as the map places it.
void FeedWorldTemplates(std::string_view input);
// "bubble_tutorials.json": read, and each tutorial's picture looked up.
void FeedBubbleTutorials(std::string_view input);

}  // namespace reader_fuzzing
