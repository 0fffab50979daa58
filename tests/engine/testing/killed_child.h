#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::testing {

// What a child process managed before it was killed.
struct KilledChildRun {
    // False when the child ended on its own instead of by the kill.
    bool killed = false;
    // The signal that ended the child (SIGKILL for the kill, SIGABRT for a
    // sanitizer's report), or 0 when it exited; then its exit status.
    int signal = 0;
    int exitStatus = 0;
    // The values the child reported, in order.
    std::vector<std::int64_t> reports;
};

// Sends one value from the child to the parent.
using ChildReport = std::function<void(std::int64_t value)>;

// Forks a child that runs work (which should end by itself after a while, in
// case the parent died) and kills it with SIGKILL killAfter later: counted
// from the fork, or from the child's first report when afterFirstReport is
// set, so that the kill lands among the child's work however slow the machine.
KilledChildRun RunChildUntilKilled(const std::function<void(const ChildReport&)>& work,
                                   std::chrono::microseconds killAfter, bool afterFirstReport);

}  // namespace engine::testing
