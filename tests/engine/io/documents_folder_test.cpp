/*
 * Checks that DocumentsFolder reads and lists inside its own folder, and how the default folder is
 * chosen. The first test points it at a temporary folder with SetPath and ends with ResetPath,
 * which the second needs, because there Path must follow XDG_DOCUMENTS_DIR and HOME. Path is
 * expected to look at the environment again after each change.
 */
#include "engine/io/documents_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/testing/temp_data_folder.h"

namespace engine {
namespace {

constexpr std::size_t kLimit = 1024;

TEST(DocumentsFolder, ReadsAndListsInsideTheFolderOnly) {
    testing::TempDataFolder root;
    root.WriteRaw("docs/progress.txt", "old progress");
    // The same file name one level down shows that the whole relative name decides which file is
    // read.
    root.WriteRaw("docs/Documents/progress.txt", "nested");
    root.WriteRaw("docs/notes.md", "n");
    std::filesystem::create_directories(root.PathOf("docs/Pictures"));
    root.WriteRaw("outside.txt", "outside");
    const auto docs = root.PathOf("docs");
    DocumentsFolder::SetPath(docs);

    EXPECT_EQ(DocumentsFolder::ReadText("progress.txt", kLimit).value_or(""), "old progress");
    EXPECT_EQ(DocumentsFolder::ReadText("Documents/progress.txt", kLimit).value_or(""), "nested");
    EXPECT_EQ(DocumentsFolder::ReadText("absent.txt", kLimit).kind(), ErrorKind::Missing);
    EXPECT_EQ(DocumentsFolder::ReadText("Absent/progress.txt", kLimit).kind(), ErrorKind::Missing);
    // The name is valid and exists but is a folder, hence Refused and not Missing.
    EXPECT_EQ(DocumentsFolder::ReadText("Documents", kLimit).kind(), ErrorKind::Refused);
    // These are refused as names before existence matters: outside.txt does exist, yet the answer
    // is InvalidName.
    for (const std::string& name :
         {std::string("../outside.txt"), (root.path() / "outside.txt").string(), std::string()}) {
        EXPECT_EQ(DocumentsFolder::ReadText(name, kLimit).kind(), ErrorKind::InvalidName) << name;
    }

    // Entries come as full paths, sorted and without those of subfolders: notes.md is first
    // although progress.txt was written earlier.
    EXPECT_EQ(DocumentsFolder::ListFiles(),
              (std::vector<std::string>{(docs / "notes.md").string(), (docs / "progress.txt").string()}));
    EXPECT_EQ(DocumentsFolder::ListFolders(),
              (std::vector<std::string>{(docs / "Documents").string(), (docs / "Pictures").string()}));
    EXPECT_EQ(DocumentsFolder::ListFiles("Documents"),
              (std::vector<std::string>{(docs / "Documents" / "progress.txt").string()}));
    // Listing has no error result, so a folder outside or a missing one looks like an empty one.
    EXPECT_TRUE(DocumentsFolder::ListFiles("..").empty());
    EXPECT_TRUE(DocumentsFolder::ListFiles("Missing").empty());
    DocumentsFolder::ResetPath();
}

TEST(DocumentsFolder, DefaultFollowsTheEnvironment) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') GTEST_SKIP() << "HOME is not set";
    const char* saved = std::getenv("XDG_DOCUMENTS_DIR");
    // Copied because the pointer from getenv may no longer be valid after setenv changes the
    // variable.
    const std::string savedValue = saved ? saved : "";

    setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
    EXPECT_EQ(DocumentsFolder::Path(), std::filesystem::path("/srv/docs"));
    // A relative value is ignored, with the same result as no value at all.
    setenv("XDG_DOCUMENTS_DIR", "relative", 1);
    EXPECT_EQ(DocumentsFolder::Path(), std::filesystem::path(home) / "Documents");
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(DocumentsFolder::Path(), std::filesystem::path(home) / "Documents");

    if (saved) setenv("XDG_DOCUMENTS_DIR", savedValue.c_str(), 1);
}

}  // namespace
}  // namespace engine
