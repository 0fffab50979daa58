#pragma once

#include <string_view>

namespace reader_fuzzing {

// The cloud saved game against the local progress: the first byte picks a
// fresh or a played local record, the rest is the cloud copy. A sync compares
// them and decides what to overwrite; the map's offer and "Load" follow.
void FeedCloudCopy(std::string_view input);

}  // namespace reader_fuzzing
