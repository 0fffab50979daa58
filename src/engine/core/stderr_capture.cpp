/*
 * Points file descriptor 2 at a temporary file while an object lives, then restores it and reads
 * the file back.
 */
#include "engine/core/stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

StderrCapture::StderrCapture() {
    // A file, not a pipe: a library that writes more than a pipe holds would
    // block with nobody reading.
    char name[] = "/tmp/pomberly-stderr-XXXXXX";
    held_ = mkostemp(name, O_CLOEXEC);
    if (held_ < 0) return;
    // The open descriptor keeps the nameless file alive, and closing it in Finish also frees its
    // disk space.
    unlink(name);
    std::fflush(stderr);
    savedStderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedStderr_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (savedStderr_ >= 0) close(savedStderr_);
        savedStderr_ = -1;
        close(held_);
        held_ = -1;
    }
}

StderrCapture::~StderrCapture() { Finish(); }

std::string StderrCapture::Finish() {
    if (held_ < 0) return {};
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    savedStderr_ = -1;
    std::string text;
    char buffer[4096];
    // Writes through fd 2 moved the offset it shares with held_, so reading without a rewind would
    // start at the end.
    if (lseek(held_, 0, SEEK_SET) == 0) {
        ssize_t got = 0;
        while ((got = read(held_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    }
    close(held_);
    held_ = -1;
    return text;
}

}  // namespace engine
