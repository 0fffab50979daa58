/*
 * Holds the player's state in memory and moves it to and from its JSON files. Awake claims the
 * single instance and loads, going down a chain of sources until one gives a record. Text in the
 * current format, from a file or a caller, goes through ParseProgress before it can become the
 * live state. Saving runs through WriteProgressText, which refuses while savingDisabled_ is set;
 * for the main file, WriteProgressToFile comes before it and puts the write off while a hold is
 * open.
 */
#include "progress/progress_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "frame/persistent_singleton.h"
#include "progress/progress_data_ranges.h"
#include "progress/progress_text.h"
#include "progress/pulled_purchases.h"

ProgressManager* ProgressManager::instance = nullptr;
int ProgressManager::timesInstantiated = 0;

namespace {

// Lasers and spins both start at this number; meteors stay at 0.
constexpr int kFreshBoosterCount = 2;

// The text of the last write, kept between writes. It only ever saves work:
// whatever it keeps, it answers the record's text as it is now.
progress_records::ProgressText& WrittenText() {
    static progress_records::ProgressText text;
    return text;
}

std::string PathOf(std::string_view name) {
    return (engine::Storage::DataFolder() / std::string(name)).string();
}

// The record the text holds, brought within the ranges the game computes with.
engine::Result<ProgressManager::ProgressData> ParseProgress(std::string_view text) {
    auto parsed = engine::FromJsonText<ProgressManager::ProgressData>(text);
    if (!parsed.ok()) return parsed;
    // A record that parses but has an overlong list fails here too, so a file holding it counts as
    // damaged, just like broken JSON.
    if (auto problem = progress_records::ProgressDataRanges::BringIntoRange(parsed.value())) {
        return engine::Result<ProgressManager::ProgressData>::Failure(engine::ErrorKind::Type, *problem);
    }
    return parsed;
}

}  // namespace

ProgressManager* ProgressManager::Instance() {
    // Once a store has been created here, a null instance stays null until ResetRunState, so a
    // late call cannot bring up a second store in the same run.
    if (instance == nullptr && timesInstantiated == 0) {
        if (ProgressManager* present = engine::GameObject::FindObjectOfType<ProgressManager>()) {
            // A store already present is adopted without being counted.
            instance = present;
        } else {
            engine::GameObject* object = engine::GameObject::Create("ProgressManager");
            instance = object->AddComponent<ProgressManager>();
            engine::GameObject::DontDestroyOnLoad(object);
            ++timesInstantiated;
        }
    }
    return instance;
}

// Both values go back together: with the instance cleared but the count left at 1, Instance would
// keep answering null.
void ProgressManager::ResetRunState() {
    instance = nullptr;
    timesInstantiated = 0;
}

void ProgressManager::Awake() {
    // A second store would race the first one's file; it leaves at once.
    if (!ClaimPersistentInstance(instance, this)) return;
    LoadProgress();
}

void ProgressManager::OnDestroy() { ReleaseInstance(instance, this); }

void ProgressManager::LoadProgress() {
    DebugConsole::Log("Try to read progress file");
    FileRead main = ReadProgressFileNamed(gameDataFileName);
    if (main.unreadable) {
        // Set before the fallbacks are tried, because the write at the end would otherwise replace
        // a file that may be intact.
        savingDisabled_ = true;
        DebugConsole::LogError("Cannot read the progress file " + PathOf(gameDataFileName) +
                               "; it is left as it is and this run does not save progress");
    }
    if (main.record) {
        DebugConsole::Log("Successfully read progress file");
        progress = std::move(*main.record);
    } else {
        DebugConsole::Log("Progress file not found, trying to read Local Backup Progress instead");
        FileRead backup = ReadProgressFileNamed(localBackupGameDataFileName);
        if (backup.record) {
            progress = std::move(*backup.record);
        } else {
            DebugConsole::Log("Local Backup Progress file not found, trying to read Corona progress instead");
            if (GetProgressFromCorona()) {
                DebugConsole::Log("Successfully recovered progress from corona file");
            } else {
                DebugConsole::Log(
                    "Failed to recover progress from corona file, generating progress from scratch");
                GenerateStartingProgress();
            }
        }
        // Damaged files are set aside before the write below puts a new "data.json" in place.
        if (main.damaged) KeepDamagedProgressFile(gameDataFileName);
        if (backup.damaged) KeepDamagedProgressFile(localBackupGameDataFileName);
        // State taken from a fallback is saved at once, so that the next run finds it in the main
        // file.
        if (!savingDisabled_) WriteProgressToFile();
    }
    // Left for the next write: the value can always be derived again.
    if (progress.activeLevel == 0) {
        const int highest = GetHighestCompletedLevel();
        // No completed level, or only level 1, gives 1; a highest level of 7 gives 7.
        progress.activeLevel = highest < 2 ? 1 : highest;
    }
}

void ProgressManager::KeepDamagedProgressFile(std::string_view name) {
    const auto kept = engine::Storage::KeepDamaged(name);
    if (kept.ok()) {
        DebugConsole::Log("Kept the damaged progress file as " + PathOf(kept.value()));
    } else {
        DebugConsole::LogWarning("Could not keep the damaged progress file: " + kept.error());
    }
}

// Sorts a read into four outcomes: a blank answer for a missing or empty file, unreadable for an
// input/output error, damaged for a file refused or not parsed, and otherwise the record. It
// changes no file and no state; acting on the flags is up to LoadProgress.
ProgressManager::FileRead ProgressManager::ReadProgressFileNamed(std::string_view name) const {
    const auto text = engine::Storage::ReadTextResult(name, maxProgressFileBytes);
    if (!text.ok()) {
        if (text.missing()) return {};
        DebugConsole::LogError("Unreadable progress file " + PathOf(name) + ": " + text.error());
        // A file refused for what it is (too long, a pipe) was looked at; one
        // the system would not open may be perfectly good.
        if (text.kind() == engine::ErrorKind::Io) return {.record = std::nullopt, .damaged = false, .unreadable = true};
        return {.record = std::nullopt, .damaged = true};
    }
    // An empty file holds nothing worth keeping.
    if (text.value().empty()) return {};
    auto parsed = ParseProgress(text.value());
    if (!parsed.ok()) {
        DebugConsole::LogError("Erroneous progress file " + PathOf(name) + ": " + parsed.error());
        return {.record = std::nullopt, .damaged = true};
    }
    return {.record = std::move(parsed).value(), .damaged = false};
}

std::string ProgressManager::GetDataFilePath() const {
    return PathOf(gameDataFileName);
}

std::string ProgressManager::GetLocalBackupDataFilePath() const {
    return PathOf(localBackupGameDataFileName);
}

// Gives a separate copy from disk and leaves the live state alone. Missing, damaged and unreadable
// files all come back as none.
std::optional<ProgressManager::ProgressData> ProgressManager::ReadProgressFromFile() const {
    return ReadProgressFileNamed(gameDataFileName).record;
}

std::optional<ProgressManager::ProgressData> ProgressManager::ReadProgressFromLocalBackupFile() const {
    return ReadProgressFileNamed(localBackupGameDataFileName).record;
}

void ProgressManager::GenerateStartingProgress() {
    // Starts from a default record so that nothing of the old state, lists included, survives.
    progress = ProgressData{};
    progress.laserCount = kFreshBoosterCount;
    progress.spinCount = kFreshBoosterCount;
    progress.giftWheelLastUsed = kFreshGiftWheelLastUsed;
    progress.activeLevel = 1;
}

bool ProgressManager::WriteProgressText(std::string_view name) {
    // The one gate for both files: with saving disabled the backup is not written either.
    if (savingDisabled_) return false;
    const engine::WriteResult written = engine::Storage::WriteText(name, WrittenText().Of(progress));
    if (!written.ok()) {
        DebugConsole::LogError("Could not write progress file " + PathOf(name) + ": " + written.error());
        return false;
    }
    return true;
}

bool ProgressManager::WriteProgressToFile() {
    if (heldWrites_ > 0) {
        // The change is only noted here; false means not saved yet, and ReleaseWrites makes up for
        // it.
        hasUnsavedChanges_ = true;
        return false;
    }
    // A failed write stays pending: every later change rewrites the whole state.
    hasUnsavedChanges_ = !WriteProgressText(gameDataFileName);
    return !hasUnsavedChanges_;
}

void ProgressManager::HoldWrites() {
    // Holds nest: after two of them the first ReleaseWrites answers false and the second does the
    // writing.
    ++heldWrites_;
}

bool ProgressManager::ReleaseWrites() {
    // A release without a hold leaves the counter at 0 and merely retries a pending write.
    if (heldWrites_ > 0) --heldWrites_;
    if (heldWrites_ > 0) return false;
    // The counter must be 0 by now, or WriteProgressToFile would put the write off again. With
    // nothing pending, no file is touched and the answer is true.
    return !hasUnsavedChanges_ || WriteProgressToFile();
}

bool ProgressManager::WriteProgressToLocalBackupFile() {
    // Ignores holds and leaves hasUnsavedChanges_ as it is, since that flag speaks for "data.json"
    // alone.
    return WriteProgressText(localBackupGameDataFileName);
}

std::string ProgressManager::GetDataAsJson() const {
    return engine::ToJsonText(progress);
}

bool ProgressManager::SetProgressFromString(std::string_view source) {
    return ReplaceProgressWith(source, false);
}

bool ProgressManager::SetProgressFromCloudString(std::string_view source) {
    return ReplaceProgressWith(source, true);
}

bool ProgressManager::ReplaceProgressWith(std::string_view source, bool keepLocalPurchases) {
    auto parsed = ParseProgress(source);
    if (!parsed.ok()) {
        DebugConsole::LogError("Could not set progress from string: " + parsed.error());
        return false;
    }
    // Must run while both states exist: the move below discards the local one.
    if (keepLocalPurchases) progress_records::KeepLocalPurchases(progress, parsed.value());
    progress = std::move(parsed).value();
    // The result is not passed on: true from here means the state was replaced, and
    // HasUnsavedChanges tells whether it was also saved.
    WriteProgressToFile();
    return true;
}

// The local backup file stays, so a load before the next write can still take its state from
// there.
void ProgressManager::ClearProgressAndDeleteProgressFile() {
    DeleteProgressDataFile();
    GenerateStartingProgress();
}

void ProgressManager::DeleteProgressDataFile() {
    // Storage logs a failure; a missing file is no error.
    engine::Storage::Delete(gameDataFileName);
}
