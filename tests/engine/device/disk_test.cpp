/*
 * Checks that free disk space is reported as a non-negative number and that a negative one stands
 * for a path that cannot be measured.
 */
#include "engine/device/disk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/storage.h"

namespace engine {
namespace {

TEST(DiskTest, FreeSpaceIsKnownForExistingFoldersOnly) {
    EXPECT_GE(Disk::FreeMegabytes("/tmp"), 0);
    EXPECT_LT(Disk::FreeMegabytes("/no/such/folder/anywhere"), 0);
    EXPECT_LT(Disk::FreeMegabytes(""), 0);
}

TEST(DiskTest, ADataFolderNotCreatedYetIsMeasuredWhereItWillBe) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "pomberly_disk_test_never_created" / "data";
    Storage::SetDataFolder(folder);
    // Guards the premise: setting the folder must not create it, so the measurement has to work
    // without the folder itself.
    ASSERT_FALSE(std::filesystem::exists(folder));
    EXPECT_GE(Disk::DataFolderFreeMegabytes(), 0);
    Storage::ResetDataFolder();
}

}  // namespace
}  // namespace engine
