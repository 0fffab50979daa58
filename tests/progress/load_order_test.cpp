/*
 * Checks where the store takes its state from at start: data.json, then data_backup.json, then the
 * older version's file, then fresh values. Loading happens when the store is made, so a test must
 * lay out its files before the first Store() call. It then judges the outcome by the counts in
 * memory, the log lines and what is left in the folder. Further tests cover the active level
 * fix-up, a second store object, restarts, replacing the state from text and failed writes.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

// What a progress file holds before the store starts.
enum class FileState { Missing, Empty, Broken, Unreadable, Valid };

// Both texts differ from each other and from a fresh start, which has 2 lasers and active level 1,
// so the values alone tell which source was used.
const char* kMainText = R"({"laserCount":11,"activeLevel":4})";
const char* kBackupText = R"({"laserCount":22,"activeLevel":5})";
// Cut off inside a key. The laser count before the cut is complete, so a store that kept
// half-parsed values would show 11 and fail the test.
const char* kBrokenText = R"({"laserCount":11,"act)";

// Which state the store ended up with.
enum class Source { Main, Backup, Fresh };

// The state of both files before the start and what must come of it. The line count covers both
// files, the flag only the main one: a missing main with a broken backup expects one line and
// false.
struct LoadCase {
    const char* name;
    FileState main;
    FileState backup;
    Source source;
    int erroneousLines;  // files named as broken or unreadable
    bool keptDamagedMain;
};

class LoadOrderTest : public ProgressStoreTest, public ::testing::WithParamInterface<LoadCase> {
  protected:
    void Prepare(std::string_view name, FileState state, const char* validText) {
        switch (state) {
            case FileState::Missing:
                break;
            case FileState::Empty:
                // An empty file counts as absent, not as damaged: the cases expect neither an
                // error line nor a kept copy for it.
                folder.WriteRaw(name, "");
                break;
            case FileState::Broken:
                folder.WriteRaw(name, kBrokenText);
                break;
            case FileState::Unreadable:
                // A folder in the file's place: it exists but cannot be read.
                std::filesystem::create_directory(folder.PathOf(name));
                break;
            case FileState::Valid:
                folder.WriteRaw(name, validText);
                break;
        }
    }

    // The lines of the load itself, in order, without the older version's search.
    std::vector<std::string> LoadLines() const {
        std::vector<std::string> found;
        for (const std::string& line : LinesAt(engine::LogLevel::Info)) {
            // Picks lines by how they begin. The search for the older file logs "Trying to read",
            // which matches none of these, so it stays out of the compared list.
            if (line == "Try to read progress file" || line.starts_with("Progress") ||
                line.starts_with("Local") || line.starts_with("Successfully") || line.starts_with("Failed")) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_P(LoadOrderTest, TakesTheFirstSourceThatYieldsARecord) {
    const LoadCase& c = GetParam();
    Prepare("data.json", c.main, kMainText);
    Prepare("data_backup.json", c.backup, kBackupText);
    // Taken before the store exists, and compared only when the main file was the source, as in
    // other cases the store writes a new one.
    const ino_t mainIdentity = FileIdentity();

    ProgressManager& store = Store();

    const int expectedLasers = c.source == Source::Main ? 11 : c.source == Source::Backup ? 22 : 2;
    const int expectedActiveLevel = c.source == Source::Main ? 4 : c.source == Source::Backup ? 5 : 1;
    EXPECT_EQ(store.GetLaserCount(), expectedLasers);
    EXPECT_EQ(store.GetActiveLevel(), expectedActiveLevel);

    // Each source that fails adds one line naming the next source. A start from the backup
    // therefore ends after two lines, and a fresh start has four.
    std::vector<std::string> expectedLines = {"Try to read progress file"};
    if (c.source == Source::Main) {
        expectedLines.push_back("Successfully read progress file");
    } else {
        // The same text is expected for a missing, empty, broken or unreadable main file; what was
        // wrong with it shows only among the error lines.
        expectedLines.push_back("Progress file not found, trying to read Local Backup Progress instead");
    }
    if (c.source == Source::Fresh) {
        expectedLines.push_back(
            "Local Backup Progress file not found, trying to read Corona progress instead");
        expectedLines.push_back(
            "Failed to recover progress from corona file, generating progress from scratch");
    }
    EXPECT_EQ(LoadLines(), expectedLines);

    // A damaged progress file is an error of the log, not news.
    int erroneous = 0;
    for (const std::string& line : LinesAt(engine::LogLevel::Error)) {
        // Only damage to the two progress files counts here; other error lines are passed over.
        if (line.starts_with("Erroneous progress file ") || line.starts_with("Unreadable progress file ")) {
            ++erroneous;
        }
    }
    EXPECT_EQ(erroneous, c.erroneousLines);

    if (c.source == Source::Main) {
        EXPECT_EQ(FileIdentity(), mainIdentity) << "a loaded file is not rewritten";
    } else {
        // The state is written during the load, so the next start finds a valid main file. For an
        // unreadable main, this also proves that the folder no longer blocks the name data.json.
        EXPECT_EQ(FileRecord().laserCount, expectedLasers) << "the fallback's state is written";
    }
    EXPECT_EQ(FileExists("data.json.corrupt"), c.keptDamagedMain);
    // An unreadable main is a folder, so there is no text to compare, only its presence under the
    // new name.
    if (c.keptDamagedMain && c.main == FileState::Broken) {
        EXPECT_EQ(folder.ReadRaw("data.json.corrupt"), kBrokenText);
    }
    // The store never writes the backup.
    if (c.backup == FileState::Valid) {
        EXPECT_EQ(folder.ReadRaw("data_backup.json"), kBackupText);
    }
}

// The lambda turns each case name into part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadOrderTest,
    ::testing::Values(
        LoadCase{"NoFiles", FileState::Missing, FileState::Missing, Source::Fresh, 0, false},
        LoadCase{"ValidMain", FileState::Valid, FileState::Valid, Source::Main, 0, false},
        LoadCase{"ValidMainBrokenBackup", FileState::Valid, FileState::Broken, Source::Main, 0, false},
        LoadCase{"EmptyMainValidBackup", FileState::Empty, FileState::Valid, Source::Backup, 0, false},
        LoadCase{"BrokenMainValidBackup", FileState::Broken, FileState::Valid, Source::Backup, 1, true},
        LoadCase{"UnreadableMainValidBackup", FileState::Unreadable, FileState::Valid, Source::Backup, 1,
                 true},
        LoadCase{"MissingMainValidBackup", FileState::Missing, FileState::Valid, Source::Backup, 0, false},
        LoadCase{"BrokenMainMissingBackup", FileState::Broken, FileState::Missing, Source::Fresh, 1, true},
        LoadCase{"BrokenMainBrokenBackup", FileState::Broken, FileState::Broken, Source::Fresh, 2, true},
        LoadCase{"EmptyMainEmptyBackup", FileState::Empty, FileState::Empty, Source::Fresh, 0, false},
        LoadCase{"MissingMainBrokenBackup", FileState::Missing, FileState::Broken, Source::Fresh, 1, false},
        LoadCase{"MissingMainUnreadableBackup", FileState::Missing, FileState::Unreadable, Source::Fresh, 1,
                 false},
        LoadCase{"UnreadableMainUnreadableBackup", FileState::Unreadable, FileState::Unreadable,
                 Source::Fresh, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

using LoadTest = ProgressStoreTest;

TEST_F(LoadTest, BrokenFileLineNamesTheFileAndTheParserMessage) {
    folder.WriteRaw("data.json", kBrokenText);
    Store();
    const std::string prefix = "Erroneous progress file " + folder.PathOf("data.json").string() + ": ";
    bool found = false;
    for (const std::string& line : LinesAt(engine::LogLevel::Error)) {
        // A line that stops right after the prefix would lack the parser's message, hence the
        // comparison of lengths.
        if (line.starts_with(prefix)) found = line.size() > prefix.size();
    }
    EXPECT_TRUE(found);
}

TEST_F(LoadTest, EachDamagedFileIsKeptBesideTheEarlierOnes) {
    // The first two names are taken, so the newly damaged file must get the suffix .corrupt.3 and
    // leave both older texts alone.
    folder.WriteRaw("data.json.corrupt", "first damage");
    folder.WriteRaw("data.json.corrupt.2", "second damage");
    folder.WriteRaw("data.json", kBrokenText);
    // This is valid JSON, but levels is a number instead of a list, which counts as damage too.
    // The backup has its own numbering and starts with plain .corrupt.
    folder.WriteRaw("data_backup.json", "{\"levels\":7}");
    Store();
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt"), "first damage");
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt.2"), "second damage");
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt.3"), kBrokenText);
    EXPECT_EQ(folder.ReadRaw("data_backup.json.corrupt"), "{\"levels\":7}");
    EXPECT_TRUE(Logged("Kept the damaged progress file as " + folder.PathOf("data.json.corrupt.3").string()));
}

TEST_F(LoadTest, FirstLaunchAlsoSearchesForTheOlderVersionsFile) {
    Store();
    EXPECT_TRUE(LoggedStartingWith("Trying to read contents of Corona progress from file: "));
    EXPECT_TRUE(Logged("Failed to recover progress from corona file, generating progress from scratch"));
    EXPECT_EQ(FileRecord().activeLevel, 1);
}

// Entry i of stars belongs to level i + 1; expected is the active level after the load.
struct ActiveLevelCase {
    const char* name;
    std::vector<int> stars;
    int expected;
};

class ActiveLevelFixUpTest : public ProgressStoreTest,
                             public ::testing::WithParamInterface<ActiveLevelCase> {};

TEST_P(ActiveLevelFixUpTest, ZeroActiveLevelBecomesTheHighestCompleted) {
    // A default record has active level 0, the value that makes the load pick a level itself.
    ProgressManager::ProgressData record;
    for (std::size_t i = 0; i < GetParam().stars.size(); ++i) {
        record.levels.emplace_back("Level" + std::to_string(i + 1), GetParam().stars[i], 0);
    }
    folder.WriteRaw("data.json", engine::ToJsonText(record));
    // The fix-up counts completed levels up to the first gap, but never gives less than 1: {3, 3,
    // 0, 3} leads to 2, and an empty list to 1.
    EXPECT_EQ(Store().GetActiveLevel(), GetParam().expected);
    EXPECT_EQ(FileRecord().activeLevel, 0) << "the fix-up waits for the next write";
}

INSTANTIATE_TEST_SUITE_P(Levels, ActiveLevelFixUpTest,
                         ::testing::Values(ActiveLevelCase{"SevenCompleted", {3, 2, 1, 3, 3, 2, 1, 0}, 7},
                                           ActiveLevelCase{"OnlyFirst", {2}, 1},
                                           ActiveLevelCase{"None", {}, 1},
                                           ActiveLevelCase{"GapStopsTheCount", {3, 3, 0, 3}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadTest, SecondStoreLeavesAtTheEndOfTheFrameAndDoesNothing) {
    ProgressManager& first = Store();
    // The fresh count of 2 plus 3 makes the 5 expected at the end, which shows that the second
    // store changed nothing.
    first.AddToSpinCount(3);
    const ino_t identity = FileIdentity();
    lines.clear();

    engine::GameObject* other = engine::GameObject::Create("ProgressManager");
    ProgressManager* second = other->AddComponent<ProgressManager>();
    // Kept because the plain pointers dangle once the object is destroyed, while the handle can
    // still be asked and then turns false.
    const auto handle = other->handle();
    EXPECT_EQ(ProgressManager::instance, &first);
    EXPECT_FALSE(Logged("Try to read progress file")) << "the second store does not load";
    // Zero is neither the 5 in the file nor the 2 of a fresh start: the second store took no state
    // at all.
    EXPECT_EQ(second->GetSpinCount(), 0);
    EXPECT_EQ(FileIdentity(), identity);

    // Until a frame ends both objects exist; one step is enough to remove the second.
    engine::FrameRunner::Step(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ProgressManager::Instance(), &first);
    EXPECT_EQ(first.GetSpinCount(), 5);
}

TEST_F(LoadTest, InstanceCreatesOnePersistentStoreObject) {
    ProgressManager& store = Store();
    ASSERT_NE(store.gameObject(), nullptr);
    EXPECT_EQ(store.gameObject()->name(), "ProgressManager");
    EXPECT_TRUE(store.gameObject()->persistent());
    EXPECT_EQ(ProgressManager::timesInstantiated, 1);
    EXPECT_EQ(ProgressManager::Instance(), &store);
    // Asking again must return the existing store, so the number of created stores stays at one.
    EXPECT_EQ(ProgressManager::timesInstantiated, 1);
}

TEST_F(LoadTest, ClearedStateRestartsFromTheBackup) {
    ProgressManager& store = Store();
    // 2 + 40 = 42 goes into the backup, a value that a fresh start could not produce.
    store.AddToLaserCount(40);
    ASSERT_TRUE(store.WriteProgressToLocalBackupFile());
    // Clearing resets the memory to fresh values but writes no new file. That is why the restart
    // below finds no main file, falls back to the backup and writes its 42 to data.json.
    store.ClearProgressAndDeleteProgressFile();
    EXPECT_FALSE(FileExists("data.json"));
    EXPECT_EQ(store.GetLaserCount(), 2);

    EXPECT_EQ(RestartedStore().GetLaserCount(), 42);
    EXPECT_EQ(FileRecord().laserCount, 42);
}

TEST_F(LoadTest, StateFromStringReplacesAndWritesOnlyWhenItParses) {
    ProgressManager& store = Store();
    store.AddToLaserCount(1);
    const std::string before = folder.ReadRaw("data.json");
    // Empty text, text cut short, a list instead of an object and a value of the wrong type. Each
    // must be refused as a whole: the count stays at 2 + 1 = 3 and the file keeps its bytes.
    for (const char* bad : {"", "{\"laserCount\":", "[1,2]", "{\"laserCount\":\"many\"}"}) {
        EXPECT_FALSE(store.SetProgressFromString(bad)) << bad;
        EXPECT_EQ(store.GetLaserCount(), 3) << bad;
        EXPECT_EQ(folder.ReadRaw("data.json"), before) << bad;
    }
    EXPECT_TRUE(store.SetProgressFromString(R"({"laserCount":9,"levels":[{"name":"Level1","stars":3}]})"));
    EXPECT_EQ(store.GetLaserCount(), 9);
    EXPECT_EQ(FileRecord().levels.size(), 1u);
    EXPECT_EQ(store.GetDataAsJson(), folder.ReadRaw("data.json"));
}

TEST_F(LoadTest, FailedWriteIsReportedAndMadeGoodByTheNextChange) {
    ProgressManager& store = Store();
    // A non-empty folder in the file's place makes the rename of every write fail.
    std::filesystem::remove(folder.PathOf("data.json"));
    // Creates the folder data.json and the entry inside it in one call.
    std::filesystem::create_directories(folder.PathOf("data.json") / "blocker");
    lines.clear();

    // The write fails, but the new count of 2 + 5 = 7 stays in memory and is marked as unsaved.
    store.AddToLaserCount(5);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(
        LoggedStartingWith("Could not write progress file " + folder.PathOf("data.json").string() + ": "));
    EXPECT_FALSE(store.WriteProgressToFile());

    // The name must be free again before the next change, or that write would fail as well.
    std::filesystem::remove_all(folder.PathOf("data.json"));
    // This changes only the spins, 2 + 1 = 3, but writes the whole record and so saves the 7
    // lasers too.
    store.AddToSpinCount(1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(FileRecord().laserCount, 7) << "the earlier change reaches the file with the next one";
    EXPECT_EQ(FileRecord().spinCount, 3);
}

}  // namespace
}  // namespace progress_testing
