// Linked into every test program of the game: each test starts with the
// game's statics at their start-of-run values and leaves none behind. The
// engine harness frees a test's objects without their destroy hooks, so a
// manager a fixture made and did not reset would otherwise stay pointed at
// freed memory for the next test.

#include <gtest/gtest.h>

#include "frame/game_run_state.h"

namespace {

class FreshGameStatics final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetGameStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetGameStatics(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameStatics);
    return true;
}();

}  // namespace
