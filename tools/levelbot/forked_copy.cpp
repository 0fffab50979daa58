/*
 * Runs work in a forked copy of the process and brings its result bytes back through a pipe, so
 * whatever else the work changes in memory is lost with the copy. Run starts the child, reads its
 * bytes and then reaps it, in that order.
 */
#include "levelbot/forked_copy.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// A pipe may take fewer bytes than offered, so writing goes on from where it stopped.
bool WriteAll(int fd, const char* bytes, unsigned long size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<unsigned long>(written);
    }
    return true;
}

}  // namespace

// The body's return value becomes the child's exit status. The caller owns what is returned: it
// has to close the read end and wait for the pid.
std::optional<ForkedChild> StartForkedChild(const std::function<int(int writeEnd)>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    // Whatever waits in the buffers would otherwise be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        // A copy never outlives the run it was made for.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(pipeEnds[0]);
        // No destructors or exit handlers: the copy's state is thrown away whole.
        ::_exit(body(pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    return ForkedChild{child, pipeEnds[0]};
}

// Stops early at end of file or on an error, so a count below size means incomplete data.
unsigned long ReadAll(int fd, char* bytes, unsigned long size) {
    unsigned long total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, bytes + total, size - total);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += static_cast<unsigned long>(got);
    }
    return total;
}

namespace forked_copy_detail {

bool Run(const std::function<void()>& trial, void* result, unsigned long size) {
    const std::optional<ForkedChild> child = StartForkedChild([&](int writeEnd) {
        // This fills the child's copy of result; the parent's own is filled from the pipe.
        trial();
        return WriteAll(writeEnd, static_cast<const char*>(result), size) ? 0 : 1;
    });
    if (!child) return false;
    // Reading comes before waiting, as a child blocked on a full pipe would never exit.
    const unsigned long got = ReadAll(child->readEnd, static_cast<char*>(result), size);
    ::close(child->readEnd);
    int status = 0;
    while (::waitpid(child->pid, &status, 0) < 0 && errno == EINTR) {
    }
    // When this is false, result may already be partly overwritten.
    return got == size && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace forked_copy_detail
