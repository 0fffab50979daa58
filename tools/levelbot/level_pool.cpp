#include "levelbot/level_pool.h"

#include "levelbot/forked_copy.h"
#include "levelbot/level_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Jobs first to first + count - 1, all of one level.
struct Running {
    std::size_t first = 0;
    std::size_t count = 0;
    int readEnd = -1;
    std::filesystem::path folder;
};

// What a level's process sends back for each of its jobs.
struct Sent {
    bool finished = false;
    LevelOutcome outcome;
};

// The level is set up once; each player plays on a forked copy of it, so
// every player starts from the same board as if it had set the level up
// itself. The players share the data folder: play only writes there.
void PlayOneLevel(const PlayJob* jobs, std::size_t count, const PlayOptions& options, int writeEnd) {
    LevelSession session(jobs[0].level, options.framesPerSecond, options.assetsFolder, options.dataFolder);
    for (std::size_t k = 0; k < count; ++k) {
        Sent sent;
        if (jobs[k].player == 0) {
            sent.outcome = ProveLevel(session, options);
            sent.finished = true;
        } else {
            const PlayerStyle style = PlayerStyle::Noisy(static_cast<std::uint64_t>(jobs[k].player));
            const auto outcome = InForkedCopy<LevelOutcome>([&] { return PlayLevel(session, style, options); });
            sent.finished = outcome.has_value();
            if (outcome) sent.outcome = *outcome;
        }
        if (::write(writeEnd, &sent, sizeof sent) != static_cast<ssize_t>(sizeof sent)) ::_exit(1);
    }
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

bool Start(const std::vector<PlayJob>& jobs, std::size_t first, std::size_t count, const PlayOptions& options,
           std::map<pid_t, Running>& running) {
    Running run{first, count, -1, MakeFolder()};
    if (run.folder.empty()) return false;
    const std::optional<ForkedChild> child = StartForkedChild([&](int writeEnd) {
        PlayOptions own = options;
        own.dataFolder = run.folder;
        PlayOneLevel(&jobs[first], count, own, writeEnd);
        return 0;
    });
    if (!child) return false;
    run.readEnd = child->readEnd;
    running.emplace(child->pid, run);
    return true;
}

}  // namespace

std::vector<PlayResult> PlayAll(const std::vector<PlayJob>& jobs, int parallel, const PlayOptions& options,
                                const std::function<void(const PlayResult&)>& progress) {
    std::vector<PlayResult> results(jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) results[k].job = jobs[k];
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
            std::size_t count = 1;
            while (next + count < jobs.size() && jobs[next + count].level == jobs[next].level) count += 1;
            if (!Start(jobs, next, count, options, running)) {
                for (std::size_t k = next; k < next + count; ++k) progress(results[k]);
            }
            next += count;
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
        const Running& run = found->second;
        const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        for (std::size_t k = run.first; k < run.first + run.count; ++k) {
            Sent sent;
            const unsigned long got = ReadAll(run.readEnd, reinterpret_cast<char*>(&sent), sizeof sent);
            results[k].finished = exited && got == sizeof sent && sent.finished;
            if (results[k].finished) results[k].outcome = sent.outcome;
            progress(results[k]);
        }
        ::close(run.readEnd);
        std::error_code ignored;
        std::filesystem::remove_all(run.folder, ignored);
        running.erase(found);
    }
    return results;
}
