/*
 * Checks that text written to stderr, through stdio or straight to the descriptor, is held and
 * returned by Finish. Captures nest: once the inner one has finished, later text reaches the outer
 * one.
 */
#include "engine/core/stderr_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

TEST(StderrCaptureTest, HoldsWhatIsWrittenToStderrUntilFinished) {
    StderrCapture outer;
    {
        StderrCapture capture;
        std::fprintf(stderr, "ALSA lib confmisc.c: cannot find card '0'\n");
        constexpr char raw[] = "written past stdio\n";
        // sizeof counts the terminating zero, which must not be written.
        ASSERT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
        EXPECT_EQ(capture.Finish(), "ALSA lib confmisc.c: cannot find card '0'\nwritten past stdio\n");
        // Finished: stderr is back where it was and nothing more is held.
        std::fprintf(stderr, "after\n");
        EXPECT_EQ(capture.Finish(), "");
    }
    EXPECT_EQ(outer.Finish(), "after\n");
}

TEST(StderrCaptureTest, NothingWrittenGivesNothing) {
    StderrCapture capture;
    EXPECT_EQ(capture.Finish(), "");
}

}  // namespace
}  // namespace engine
