/*
 * Forks a child that sends 64-bit values through a pipe, kills it after a delay and collects its
 * exit state and reports. If the pipe or fork fails, the result keeps its defaults, with killed
 * false.
 */
#include "engine/testing/killed_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine::testing {

KilledChildRun RunChildUntilKilled(const std::function<void(const ChildReport&)>& work,
                                   std::chrono::microseconds killAfter, bool afterFirstReport) {
    KilledChildRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return run;
    }
    if (child == 0) {
        close(pipeFds[0]);
        const int fd = pipeFds[1];
        work([fd](std::int64_t value) {
            if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
        });
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    // The parent must drop its write end, or the final read loop would never meet end of file.
    close(pipeFds[1]);
    std::int64_t value = 0;
    if (afterFirstReport && read(pipeFds[0], &value, sizeof value) == sizeof value) run.reports.push_back(value);
    std::this_thread::sleep_for(killAfter);
    // A child that already exited stays a zombie until waitpid, so its pid cannot have been
    // reused.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status);
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) run.reports.push_back(value);
    close(pipeFds[0]);
    return run;
}

}  // namespace engine::testing
