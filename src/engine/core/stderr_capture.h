#pragma once

#include <string>

namespace engine {

// Holds what C libraries write straight to the process's stderr (fd 2) while
// it lives, so a library that reports one problem in many lines can be
// summed up in one log line. Output of every thread goes to it meanwhile:
// keep its life short.
class StderrCapture {
  public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives stderr back and returns what was written meanwhile; empty when
    // nothing was, or when the capture could not be set up (then nothing was
    // held back either).
    std::string Finish();

  private:
    int savedStderr_ = -1;
    int held_ = -1;
};

}  // namespace engine
