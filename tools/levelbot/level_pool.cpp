#include "levelbot/level_pool.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>

namespace {

struct Running {
    std::size_t index = 0;
    int readEnd = -1;
    std::filesystem::path folder;
};

LevelOutcome Play(const PlayJob& job, const PlayOptions& options) {
    if (job.player > 0) return PlayLevel(job.level, PlayerStyle::Noisy(static_cast<std::uint64_t>(job.player)), options);
    return ProveLevel(job.level, options);
}

// The board writes its saves at every rest and each write waits for the
// disk: a folder in memory, where there is one, keeps the trials quick.
std::filesystem::path TemporaryRoot() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0) return memory;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeFolder() {
    std::string pattern = (TemporaryRoot() / "levelbot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

bool Start(const PlayJob& job, std::size_t index, const PlayOptions& options, std::map<pid_t, Running>& running) {
    Running run{index, -1, MakeFolder()};
    if (run.folder.empty()) return false;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(pipeEnds[0]);
        PlayOptions own = options;
        own.dataFolder = run.folder;
        const LevelOutcome outcome = Play(job, own);
        const bool sent = ::write(pipeEnds[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    run.readEnd = pipeEnds[0];
    running.emplace(child, run);
    return true;
}

}  // namespace

std::vector<PlayResult> PlayAll(const std::vector<PlayJob>& jobs, int parallel, const PlayOptions& options,
                                const std::function<void(const PlayResult&)>& progress) {
    std::vector<PlayResult> results(jobs.size());
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
            results[next].job = jobs[next];
            if (!Start(jobs[next], next, options, running)) progress(results[next]);
            next += 1;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = ::waitpid(-1, &status, 0);
        if (done < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const auto found = running.find(done);
        if (found == running.end()) continue;
        PlayResult& result = results[found->second.index];
        LevelOutcome outcome;
        const ssize_t got = ::read(found->second.readEnd, &outcome, sizeof outcome);
        ::close(found->second.readEnd);
        result.finished = got == static_cast<ssize_t>(sizeof outcome) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (result.finished) result.outcome = outcome;
        std::error_code ignored;
        std::filesystem::remove_all(found->second.folder, ignored);
        running.erase(found);
        progress(result);
    }
    return results;
}
