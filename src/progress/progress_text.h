#pragma once

#include <string>
#include <utility>
#include <vector>

#include "progress/progress_data.h"

namespace progress_records {

// The progress record's JSON text, the very text engine::ToJsonText gives,
// made for the rewrite after every change. A veteran's record is mostly its
// thousand-odd levels, and turning each into a JSON tree and printing it
// again on every write cost more than the write itself; each level's text is
// kept instead and made again only when that level changed.
class ProgressText {
  public:
    // Lends the levels out of the record while the rest of it is turned into
    // a tree; they are back (the same elements, where they were) on return.
    std::string Of(ProgressData& record);

  private:
    void AppendLevels(const std::deque<LevelData>& levels, std::string& text);

    // Each level as last written, and its text.
    std::vector<std::pair<LevelData, std::string>> levels_;
};

}  // namespace progress_records
