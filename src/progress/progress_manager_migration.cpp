#include <string>
#include <string_view>
#include <utility>

#include "engine/io/documents_folder.h"
#include "engine/io/json.h"
#include "frame/debug_console.h"
#include "progress/progress_data_ranges.h"
#include "progress/progress_manager.h"

namespace {

// Where the older version kept its file, relative to the user's documents
// folder (this platform has no fixed application folders of that version).
constexpr std::string_view kCoronaProgressFiles[] = {"progress.txt", "Documents/progress.txt"};

// The level number a quoted text "N" or "N_hiscore" names (N from 1 to the
// older version's last level, without leading zeros); 0 for any other text.
std::size_t OldLevelKeyNumber(std::string_view quoted) {
    constexpr std::string_view kHiscore = "_hiscore";
    if (quoted.ends_with(kHiscore)) quoted.remove_suffix(kHiscore.size());
    if (quoted.empty() || quoted.size() > 3 || quoted.front() == '0') return 0;
    std::size_t number = 0;
    for (const char c : quoted) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    return number <= ProgressManager::CoronaData::kLevelCount ? number : 0;
}

// One pass over the text: every quoted "N" and "N_hiscore" gains a leading
// underscore, everything else is copied.
std::string WithFieldNameLevelKeys(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('"', at);
        if (open == std::string_view::npos) break;
        out.append(text.substr(at, open + 1 - at));
        at = open + 1;
        const std::size_t close = text.find('"', at);
        if (close == std::string_view::npos) break;
        const std::string_view quoted = text.substr(at, close - at);
        if (OldLevelKeyNumber(quoted) == 0) continue;
        out.push_back('_');
        out.append(quoted);
        out.push_back('"');
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

bool ProgressManager::GetProgressFromCorona() {
    const auto text = ReadCoronaProgress();
    if (!text) return false;
    auto converted = ConvertCoronaProgress(*text);
    if (!converted) return false;
    // At most 473 levels: only the clamping of numbers can apply.
    progress_records::ProgressDataRanges::BringIntoRange(*converted);
    progress = std::move(*converted);
    return true;
}

std::optional<std::string> ProgressManager::ReadCoronaProgress() const {
    DebugConsole::Log("Current progress file path: " + GetDataFilePath());
    const std::string folder = engine::DocumentsFolder::Path().string();
    for (const std::string_view relative : kCoronaProgressFiles) {
        DebugConsole::Log("Trying to read contents of Corona progress from file: " + folder + "/" +
                          std::string(relative));
        auto text = engine::DocumentsFolder::ReadText(relative, CoronaData::kMaxFileBytes);
        if (text.ok()) {
            DebugConsole::Log("SUCCESS!");
            return std::move(text).value();
        }
        // No older version's file is the usual case; one that is there but unreadable is not.
        if (text.missing())
            DebugConsole::Log("Could not read Corona progress from above file");
        else
            DebugConsole::LogWarning("Could not read Corona progress from above file");
    }
    return std::nullopt;
}

std::optional<ProgressManager::CoronaData> ProgressManager::ReadCoronaDataFromString(
    const std::string& coronaProgressString) const {
    if (coronaProgressString.empty()) return std::nullopt;
    // The old level keys are bare numbers, which cannot be field names.
    auto parsed = engine::FromJsonText<CoronaData>(WithFieldNameLevelKeys(coronaProgressString));
    if (!parsed.ok()) {
        DebugConsole::LogWarning("Erroneous corona data string: " + parsed.error());
        return std::nullopt;
    }
    return std::move(parsed).value();
}

std::optional<ProgressManager::ProgressData> ProgressManager::ConvertCoronaProgress(
    const std::string& coronaProgressString) const {
    const auto oldData = ReadCoronaDataFromString(coronaProgressString);
    if (!oldData) return std::nullopt;
    ProgressData newData;
    TransferLevelProgress(*oldData, newData);
    TransferMiscProgress(*oldData, newData);
    return newData;
}

void ProgressManager::TransferLevelProgress(const CoronaData& oldData, ProgressData& newData) const {
    newData.levels.clear();
    for (std::size_t i = 0; i < CoronaData::kLevelCount; ++i) {
        if (oldData.stars[i] < 1) continue;
        // Levels without stars between completed ones get empty records, so
        // that the record of level N stays at index N - 1 as everywhere else.
        while (newData.levels.size() < i) {
            newData.levels.emplace_back("Level" + std::to_string(newData.levels.size() + 1), 0, 0);
        }
        newData.levels.emplace_back("Level" + std::to_string(i + 1), oldData.stars[i], oldData.hiscores[i]);
    }
    newData.Infinity = oldData.Infinity;
    newData.Infinity2 = oldData.Infinity2;
    newData.Infinity_hiscore = oldData.Infinity_hiscore;
    newData.Infinity2_hiscore = oldData.Infinity2_hiscore;
}

void ProgressManager::TransferMiscProgress(const CoronaData& oldData, ProgressData& newData) const {
    newData.giftWheelLastUsed = oldData.previoustime;
    newData.isMuted = oldData.isMuted;
    newData.laserCount = oldData.gems;
    newData.spinCount = oldData.spins;
    newData.reviewAsked = oldData.reviewAsked;
    newData.reviewAskedTime = oldData.reviewAskTime;
    newData.isBuyer = oldData.noads;
    newData.freeSuperSpinUsed = oldData.freeSuperSpinUsed;
    newData.boostersused = oldData.boostersused;
    newData.previousFail = oldData.previousFail;
    newData.removeadsalreadypurchased = oldData.removeadsalreadypurchased;
    // The older version had scheduled notifications already.
    newData.hasSentNotificationsBefore = true;
}
