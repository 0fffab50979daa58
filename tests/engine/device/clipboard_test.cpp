#include "engine/device/clipboard.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Without a window there is no system clipboard; copy and paste still meet.
TEST(ClipboardTest, TextCopiedWithoutAWindowCanBeReadBack) {
    Clipboard::Reset();
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_TRUE(Clipboard::SetText("Version: 0.1.0\nPID: 42"));
    EXPECT_EQ(Clipboard::GetText(), "Version: 0.1.0\nPID: 42");
    Clipboard::Reset();
}

}  // namespace
}  // namespace engine
