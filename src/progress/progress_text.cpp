/*
 * Builds the record's JSON text from two sources: a fresh tree for everything but the levels, and
 * the kept text of each level. The levels are moved out while the tree is made, then spliced in
 * where their key stands.
 */
#include "progress/progress_text.h"

#include "engine/io/json.h"

namespace progress_records {
namespace {

// As engine::ToJsonText prints: compact, invalid UTF-8 replaced.
void AppendDump(const engine::Json& value, std::string& text) {
    text += value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

// Swaps the levels out for as long as it lives.
class LentLevels {
  public:
    explicit LentLevels(ProgressData& record) : record_(record) { levels_.swap(record_.levels); }
    // Being a destructor, this returns the levels even if making the tree throws.
    ~LentLevels() { levels_.swap(record_.levels); }
    LentLevels(const LentLevels&) = delete;
    LentLevels& operator=(const LentLevels&) = delete;

  private:
    ProgressData& record_;
    std::deque<LevelData> levels_;
};

}  // namespace

std::string ProgressText::Of(ProgressData& record) {
    engine::Json rest;
    {
        // The inner block ends the loan before the loop below, which reads record.levels again.
        const LentLevels lent(record);
        rest = engine::ToJson(record);
    }
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : rest.items()) {
        if (!first) text += ',';
        first = false;
        AppendDump(engine::Json(key), text);
        text += ':';
        if (key == "levels") {
            AppendLevels(record.levels, text);
        } else {
            AppendDump(value, text);
        }
    }
    return text + "}";
}

void ProgressText::AppendLevels(const std::deque<LevelData>& levels, std::string& text) {
    levels_.resize(levels.size());
    text += '[';
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto& [kept, keptText] = levels_[i];
        // Entries added by resize have empty text, so they are printed even when the level equals
        // a default LevelData.
        if (keptText.empty() || !(kept == levels[i])) {
            kept = levels[i];
            keptText.clear();
            AppendDump(engine::ToJson(kept), keptText);
        }
        if (i > 0) text += ',';
        text += keptText;
    }
    text += ']';
}

}  // namespace progress_records
