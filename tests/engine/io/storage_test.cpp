/*
 * Runs Storage against real folders on disk: which names it takes, how it reads, writes, appends,
 * lists, renames and deletes, what it refuses, and what a failed write leaves behind. Most tests
 * arrange files through TempDataFolder, bypassing Storage, then call Storage and compare its
 * result and the raw disk state with what was expected. The chosen data folder, the log sinks, the
 * file size limit and the environment belong to the whole process, so a test that changes one has
 * to undo it before the next test runs.
 */
#include "engine/io/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/file_size_limit.h"
#include "engine/testing/temp_data_folder.h"

namespace engine {
namespace {

using testing::TempDataFolder;

// Lists names starting with a dot, which is how leftover temporary files show up here.
// directory_iterator gives no fixed order, so a caller expecting more than one name must sort. It
// throws if the folder does not exist.
std::vector<std::string> HiddenEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.')) names.push_back(name);
    }
    return names;
}

// Collects error lines while alive.
class ErrorLog {
  public:
    // The sink captures this, so an ErrorLog must stay where it was built: a copy or a move would
    // leave the sink filling the old object.
    ErrorLog()
        : id_(Log::AddSink([this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Error) lines_.emplace_back(message);
          })) {}
    // Runs before the members are destroyed, so the sink is gone by the time lines_ is.
    ~ErrorLog() { Log::RemoveSink(id_); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    // Declared before id_ because members are built in this order: the vector must exist before
    // the initialiser of id_ registers a sink that can write to it.
    std::vector<std::string> lines_;
    int id_;
};

TEST(StorageNames, OnlyFixedNamesAreAccepted) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The name with a zero byte is built with its length, 10, because a string made from the plain
    // literal would stop at the zero byte and become "data".
    const Case cases[] = {
        {"data.json", true},
        {"data.json.corrupt", true},
        {"analytics.jsonl", true},
        {"cloud/slot1.json", true},
        {"shared/level 3.json", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {".", false},
        {"../data.json", false},
        {"cloud/../data.json", false},
        {"cloud/", false},
        {"cloud", false},
        {"cloud/inner/x.json", false},
        {"cloud//x.json", false},
        {"other/x.json", false},
        {"dir\\x.json", false},
        {std::string("data\0.json", 10), false},
        {"line\nbreak", false},
        {".hidden", false},
        {"cloud/.hidden", false},
        {"c:x", false},
        {std::string(201, 'a'), false},
    };
    // Shared by all cases, so the emptiness check after the loop covers each rejected name at
    // once.
    TempDataFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE("name: " + c.name);
        EXPECT_EQ(Storage::IsValidName(c.name), c.valid);
        // Valid names stop here and are not written, which keeps the folder empty for the final
        // check.
        if (c.valid) continue;
        // A fresh log per case: an error line found below must come from this name and not from an
        // earlier one.
        ErrorLog log;
        const WriteResult write = Storage::WriteText(c.name, "x");
        EXPECT_FALSE(write.ok());
        EXPECT_EQ(write.kind(), ErrorKind::InvalidName);
        EXPECT_EQ(Storage::ReadTextResult(c.name).kind(), ErrorKind::InvalidName);
        EXPECT_FALSE(Storage::Rename("data.json", c.name).ok());
        EXPECT_FALSE(log.lines().empty());
    }
    // Nothing was written anywhere by the rejected names.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // This is where "../data.json" would land if it were joined to the folder unchecked.
    // "cloud/../data.json" would land inside the folder and is caught by the check above.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "data.json"));
}

TEST(StorageFiles, WriteReadAppendRenameDeleteAndList) {
    TempDataFolder folder;
    std::filesystem::remove(folder.path());  // created on demand

    ASSERT_TRUE(Storage::WriteText("data.json", "{\"a\":1}").ok());
    // The second write has to replace the whole content, in contrast to AppendText below.
    ASSERT_TRUE(Storage::WriteText("data.json", "{\"a\":2}").ok());
    EXPECT_EQ(Storage::ReadText("data.json"), "{\"a\":2}");
    EXPECT_TRUE(Storage::Exists("data.json"));

    // The first append also has to create the file. The line breaks come from the caller, so the
    // raw comparison shows that AppendText adds nothing of its own.
    ASSERT_TRUE(Storage::AppendText("events.jsonl", "{\"e\":1}\n").ok());
    ASSERT_TRUE(Storage::AppendText("events.jsonl", "{\"e\":2}\n").ok());
    EXPECT_EQ(folder.ReadRaw("events.jsonl"), "{\"e\":1}\n{\"e\":2}\n");

    ASSERT_TRUE(Storage::WriteText("cloud/slot.json", "cloud").ok());
    ASSERT_TRUE(Storage::WriteText("backup.json", "backup").ok());
    // The order is by name, not by time of writing: backup.json was written last and comes first.
    // The cloud subfolder and its file do not appear in the top-level list.
    EXPECT_EQ(Storage::List(), (std::vector<std::string>{"backup.json", "data.json", "events.jsonl"}));
    EXPECT_EQ(Storage::List("cloud"), (std::vector<std::string>{"slot.json"}));
    EXPECT_TRUE(Storage::List("shared").empty());
    // A folder name that is not accepted gives an empty list, the same as an accepted folder with
    // nothing in it.
    EXPECT_TRUE(Storage::List("../").empty());

    // Rename replaces an existing target.
    ASSERT_TRUE(Storage::Rename("data.json", "backup.json").ok());
    EXPECT_EQ(Storage::ReadText("backup.json"), "{\"a\":2}");
    EXPECT_FALSE(Storage::Exists("data.json"));
    // The rename above moved data.json away, so the source no longer exists.
    EXPECT_EQ(Storage::Rename("data.json", "other.json").kind(), ErrorKind::Missing);

    ASSERT_TRUE(Storage::Delete("backup.json").ok());
    EXPECT_FALSE(Storage::Exists("backup.json"));
    EXPECT_TRUE(Storage::Delete("backup.json").ok()) << "deleting a missing file leaves what was wanted";
    EXPECT_TRUE(HiddenEntries(folder.path()).empty());
}

TEST(StorageFiles, ReadsOnlyRegularFilesInsideTheFolderUpToTheLimit) {
    // Passed to ReadTextResult in place of its default, so the boundary can be tested with tiny
    // files: 64 bytes are read, 65 are refused.
    constexpr std::size_t kLimit = 64;
    struct Case {
        const char* label;
        // Puts something, or nothing, under the name x.json in a fresh folder before the read.
        std::function<void(const TempDataFolder&)> arrange;
        ErrorKind kind;  // None: read
        std::string text;
    };
    // Returns an arrange step that makes x.json a link to target. The inner lambda keeps its own
    // copy of the path, since the argument is a temporary that is gone by the time the loop runs
    // the step.
    const auto link = [](const std::filesystem::path& target) {
        return [target](const TempDataFolder& f) {
            // A relative target is resolved from the folder holding the link, so "gone.json"
            // points inside the data folder. That is why this case expects Missing and not
            // Refused.
            std::filesystem::create_symlink(target, f.PathOf("x.json"));
        };
    };
    // The pipe and /dev/zero also guard against a hang: a blocking open of a pipe for reading
    // waits for a writer, and /dev/zero never reaches an end. Both must be turned down by what
    // they are, not after reading them.
    const Case cases[] = {
        {"missing", [](const TempDataFolder&) {}, ErrorKind::Missing, ""},
        {"empty", [](const TempDataFolder& f) { f.WriteRaw("x.json", ""); }, ErrorKind::None, ""},
        {"at the limit", [](const TempDataFolder& f) { f.WriteRaw("x.json", std::string(kLimit, 'a')); },
         ErrorKind::None, std::string(kLimit, 'a')},
        {"over the limit",
         [](const TempDataFolder& f) { f.WriteRaw("x.json", std::string(kLimit + 1, 'a')); },
         ErrorKind::Refused, ""},
        {"a folder", [](const TempDataFolder& f) { std::filesystem::create_directory(f.PathOf("x.json")); },
         ErrorKind::Refused, ""},
        {"a named pipe",
         [](const TempDataFolder& f) { ASSERT_EQ(mkfifo(f.PathOf("x.json").c_str(), 0600), 0); },
         ErrorKind::Refused, ""},
        {"a link to an endless device", link("/dev/zero"), ErrorKind::Refused, ""},
        {"a link out of the folder", link("/etc/passwd"), ErrorKind::Refused, ""},
        {"a link to nothing", link("gone.json"), ErrorKind::Missing, ""},
        {"a link to a file inside",
         [](const TempDataFolder& f) {
             f.WriteRaw("cloud/inside.json", "{}");
             std::filesystem::create_symlink("cloud/inside.json", f.PathOf("x.json"));
         },
         ErrorKind::None, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataFolder folder;
        c.arrange(folder);
        const auto read = Storage::ReadTextResult("x.json", kLimit);
        if (c.kind == ErrorKind::None) {
            // Has to be an ASSERT, because value() below is meaningful only for a successful read.
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read.value(), c.text);
        } else {
            EXPECT_EQ(read.kind(), c.kind) << read.error();
            EXPECT_NE(read.error().find("x.json"), std::string::npos) << read.error();
        }
    }
}

// A link anywhere on the path counts, not only the file's own: a subfolder
// that leads out of the data folder takes no read, write, list or delete there.
TEST(StorageFiles, SubfolderLinkedOutOfTheFolderIsNeitherReadNorWritten) {
    // Made before folder because the test relies on Storage working in the folder created last.
    // This one plays the place outside it.
    TempDataFolder outside;
    outside.WriteRaw("slot.json", "outside");
    TempDataFolder folder;
    std::filesystem::create_symlink(outside.path(), folder.PathOf("cloud"));

    EXPECT_EQ(Storage::ReadTextResult("cloud/slot.json").kind(), ErrorKind::Refused);
    // The file does exist behind the link, yet Exists answers as if it did not.
    EXPECT_FALSE(Storage::Exists("cloud/slot.json"));
    EXPECT_EQ(Storage::WriteText("cloud/new.json", "x").kind(), ErrorKind::Refused);
    EXPECT_EQ(Storage::AppendText("cloud/slot.json", "x").kind(), ErrorKind::Refused);
    EXPECT_EQ(Storage::Delete("cloud/slot.json").kind(), ErrorKind::Refused);
    EXPECT_EQ(Storage::Rename("cloud/slot.json", "mine.json").kind(), ErrorKind::Refused);
    EXPECT_FALSE(Storage::KeepDamaged("cloud/slot.json").ok());
    EXPECT_TRUE(Storage::List("cloud").empty());
    // Unchanged content shows that the refused append, delete, rename and KeepDamaged left the
    // outside file alone.
    EXPECT_EQ(outside.ReadRaw("slot.json"), "outside");
    EXPECT_FALSE(std::filesystem::exists(outside.PathOf("new.json")));

    // A subfolder linked to a folder inside stays usable.
    std::filesystem::remove(folder.PathOf("cloud"));
    folder.WriteRaw("kept/slot.json", "inside");
    std::filesystem::create_symlink("kept", folder.PathOf("cloud"));
    const auto read = Storage::ReadTextResult("cloud/slot.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), "inside");
    EXPECT_TRUE(Storage::WriteText("cloud/new.json", "x").ok());
}

// Goes two past the number of kept copies, so the last slot is overwritten twice. The check on
// copy 2 needs kKeptDamagedCopies to be at least 3; with 2, the later damage would land in that
// slot.
TEST(StorageFiles, DamagedCopiesAreNumberedAndTheFirstIsNeverReplaced) {
    TempDataFolder folder;
    for (int damage = 1; damage <= Storage::kKeptDamagedCopies + 2; ++damage) {
        folder.WriteRaw("data.json", "damage " + std::to_string(damage));
        const auto kept = Storage::KeepDamaged("data.json");
        ASSERT_TRUE(kept.ok()) << kept.error();
        // The slot expected for this round. If three copies were kept, damage 1, 2 and 3 would get
        // slots 1, 2 and 3, and damage 4 and 5 would both go to slot 3.
        const int copy = std::min(damage, Storage::kKeptDamagedCopies);
        EXPECT_EQ(kept.value(),
                  copy == 1 ? "data.json.corrupt" : "data.json.corrupt." + std::to_string(copy));
        // KeepDamaged moves the file instead of copying it, so the next round starts with the name
        // free.
        EXPECT_FALSE(Storage::Exists("data.json"));
    }
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt"), "damage 1");
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt.2"), "damage 2");
    EXPECT_EQ(folder.ReadRaw("data.json.corrupt." + std::to_string(Storage::kKeptDamagedCopies)),
              "damage " + std::to_string(Storage::kKeptDamagedCopies + 2));
    EXPECT_EQ(Storage::KeepDamaged("data.json").kind(), ErrorKind::Missing);
}

TEST(StorageFiles, FailedWriteReportsTheReasonAndKeepsTheOldFile) {
    struct Case {
        const char* label;
        std::function<void(const TempDataFolder&)> arrange;
        // In bytes, set for the process during the write. RLIM_INFINITY means no limit.
        rlim_t fileSizeLimit;
        std::string expectedReason;
        bool needsPermissionChecks;
    };
    // 65536 bytes, well over the 4096 allowed in the first case, so that write must fail partway.
    const std::string big(64 * 1024, 'x');
    const Case cases[] = {
        {"disk refuses the size", [](const TempDataFolder&) {}, 4096, std::strerror(EFBIG), false},
        {"a folder holds the name",
         [](const TempDataFolder& f) {
             std::filesystem::remove(f.PathOf("data.json"));
             std::filesystem::create_directories(f.PathOf("data.json") / "inside");
         },
         RLIM_INFINITY, std::strerror(EISDIR), false},
        {"read-only folder", [](const TempDataFolder& f) { chmod(f.path().c_str(), 0500); }, RLIM_INFINITY,
         std::strerror(EACCES), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsPermissionChecks && geteuid() == 0) {
            std::cout << "[ skipped  ] " << c.label << ": root ignores folder permissions\n";
            continue;
        }
        TempDataFolder folder;
        folder.WriteRaw("data.json", "old");
        c.arrange(folder);
        // Recorded before the write, so the last check follows what was arranged and not what the
        // write may have done to it.
        const bool folderInTheWay = std::filesystem::is_directory(folder.PathOf("data.json"));

        ErrorLog log;
        // A placeholder that lets the result outlive the block below. It starts as success, so the
        // failure checked later has to come from WriteText.
        WriteResult result = WriteResult::Success();
        {
            // Kept to this small block because the limit applies to all files the process writes,
            // including any the test program itself writes.
            engine::testing::FileSizeLimit limit(c.fileSizeLimit);
            result = Storage::WriteText("data.json", big);
        }
        // Gives back write permission, without which the entries of the read-only folder could not
        // be deleted during clean-up.
        chmod(folder.path().c_str(), 0700);

        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.kind(), ErrorKind::Io);
        EXPECT_NE(result.error().find(c.expectedReason), std::string::npos) << result.error();
        EXPECT_NE(result.error().find("data.json"), std::string::npos) << result.error();
        // One failure must log one line. The ASSERT also protects the access to element 0 below.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.expectedReason), std::string::npos) << log.lines()[0];
        if (folderInTheWay) {
            EXPECT_TRUE(std::filesystem::exists(folder.PathOf("data.json") / "inside"));
        } else {
            EXPECT_EQ(folder.ReadRaw("data.json"), "old");
        }
        EXPECT_TRUE(HiddenEntries(folder.path()).empty()) << "the temporary file was left behind";
    }
}

TEST(StorageFiles, NextWriteRemovesOnlyTemporariesOfDeadWriters) {
    TempDataFolder folder;
    const pid_t child = fork();
    // _exit skips exit handlers and stream flushing, so the child does not repeat output the
    // parent has buffered.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Needed for the child to count as dead: until it is waited for, it stays a zombie whose
    // process number still exists.
    waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);

    // The name carries the target file, the writer's process number and a suffix. For child 4242
    // it is ".data.json.tmp.4242.a1b2c3".
    const std::string deadTemp = ".data.json.tmp." + dead + ".a1b2c3";
    const std::string liveTemp = ".data.json.tmp.1.d4e5f6";  // pid 1 always runs
    // Its writer is dead too, but it belongs to another file, so a write to data.json must leave
    // it.
    const std::string otherFileTemp = ".prefs.json.tmp." + dead + ".g7h8i9";
    for (const auto& name : {deadTemp, liveTemp, otherFileTemp}) folder.WriteRaw(name, "partial");

    ASSERT_TRUE(Storage::WriteText("data.json", "new").ok());
    auto left = HiddenEntries(folder.path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{liveTemp, otherFileTemp}));
    EXPECT_EQ(Storage::List(), (std::vector<std::string>{"data.json"}));
}

TEST(StorageFolders, DefaultDataFolderFollowsTheEnvironment) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        std::string expected;
    };
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The expected fallback paths are built from HOME, so there is nothing to compare without it.
    if (home.empty()) GTEST_SKIP() << "HOME is not set";
    // The relative value is expected to give the same folder as an unset variable: it is ignored,
    // not joined to anything.
    const Case cases[] = {
        {"/srv/data", "/srv/data/pomberly"},
        {"relative/data", home + "/.local/share/pomberly"},
        {nullptr, home + "/.local/share/pomberly"},
    };
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once because setenv and unsetenv may invalidate the pointer from getenv. After
    // this, saved serves just to tell set from unset.
    const std::string savedValue = saved ? saved : "";
    // Drops any folder chosen earlier, which would otherwise hide the environment.
    Storage::ResetDataFolder();
    for (const Case& c : cases) {
        if (c.xdgDataHome) {
            setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // There is no reset between cases, so DataFolder must look at the environment on each call
        // and not remember its first answer.
        EXPECT_EQ(Storage::DataFolder(), std::filesystem::path(c.expected));
    }
    Storage::SetDataFolder("/tmp/chosen");
    EXPECT_EQ(Storage::DataFolder(), std::filesystem::path("/tmp/chosen"));
    Storage::ResetDataFolder();
    if (saved) {
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine
