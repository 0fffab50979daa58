#include <string>
#include <string_view>
#include <utility>

#include "engine/io/documents_folder.h"
#include "engine/io/json.h"
#include "frame/debug_console.h"
#include "progress/progress_manager.h"

namespace {

// Where the older version kept its file, relative to the user's documents
// folder (this platform has no fixed application folders of that version).
constexpr std::string_view kCoronaProgressFiles[] = {"progress.txt", "Documents/progress.txt"};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

bool ProgressManager::GetProgressFromCorona() {
    const auto text = ReadCoronaProgress();
    if (!text) return false;
    auto converted = ConvertCoronaProgress(*text);
    if (!converted) return false;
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
        DebugConsole::Log("Could not read Corona progress from above file");
    }
    return std::nullopt;
}

std::optional<ProgressManager::CoronaData> ProgressManager::ReadCoronaDataFromString(
    const std::string& coronaProgressString) const {
    if (coronaProgressString.empty()) return std::nullopt;
    // The old level keys are bare numbers, which cannot be field names.
    std::string text = coronaProgressString;
    for (std::size_t level = 1; level <= CoronaData::kLevelCount; ++level) {
        const std::string number = std::to_string(level);
        ReplaceAll(text, "\"" + number + "\"", "\"_" + number + "\"");
        ReplaceAll(text, "\"" + number + "_hiscore\"", "\"_" + number + "_hiscore\"");
    }
    auto parsed = engine::FromJsonText<CoronaData>(text);
    if (!parsed.ok()) {
        DebugConsole::Log("Erroneous corona data string: " + parsed.error());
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
