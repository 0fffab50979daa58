#include "engine/device/url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kStorePage = "market://details?id=";

// The xdg-open children still running, with the address each was given. The
// game reaps them frame by frame instead of waiting: a browser that xdg-open
// runs in the foreground may take as long as the player reads.
struct RunningOpener {
    pid_t pid;
    std::string address;
};

// What xdg-open's exit code says, for the one log line.
std::string OpenerFailure(int status) {
    if (!WIFEXITED(status)) return "xdg-open was stopped by a signal";
    switch (WEXITSTATUS(status)) {
        case 1: return "xdg-open refused its arguments";
        case 2: return "xdg-open found nothing at the address";
        case 3: return "no program to open links is installed";
        default: return "xdg-open failed with code " + std::to_string(WEXITSTATUS(status));
    }
}

class OpenerWatch final : public EngineSystem {
  public:
    void Watch(pid_t pid, std::string address) {
        running_.push_back({pid, std::move(address)});
        if (!EngineSystems::IsRegistered(this)) EngineSystems::Register(this, SystemOrder::Input);
    }
    void Poll();

    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::AfterUpdate) Poll();
    }
    // The children are left running; they are no longer this run's to report.
    void Reset() override { running_.clear(); }

  private:
    std::vector<RunningOpener> running_;
};

OpenerWatch& Watch() {
    static OpenerWatch watch;
    return watch;
}

Url::FailureHandler& CurrentFailureHandler() {
    static Url::FailureHandler handler;
    return handler;
}

void ReportFailure(const std::string& address) {
    // A copy: the handler may replace itself.
    if (Url::FailureHandler handler = CurrentFailureHandler()) handler(address);
}

void OpenerWatch::Poll() {
    std::vector<std::string> failed;
    for (auto it = running_.begin(); it != running_.end();) {
        int status = 0;
        const pid_t done = waitpid(it->pid, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        if (done == it->pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("Url: the link could not be opened: " + OpenerFailure(status));
            failed.push_back(it->address);
        }
        it = running_.erase(it);
    }
    for (const std::string& address : failed) ReportFailure(address);
}

// Starts `xdg-open address` without a shell and with its output silenced
// (with no browser it writes a dozen lines of its own); the game learns how
// it ended from the watch. A close-on-exec pipe tells whether the exec itself
// worked.
bool LaunchXdgOpen(const std::string& address) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        // Its own session: a Ctrl+C meant for the game leaves the browser alone.
        setsid();
        const int quiet = open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            dup2(quiet, STDIN_FILENO);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        char program[] = "xdg-open";
        char* argv[] = {program, const_cast<char*>(address.c_str()), nullptr};
        execvp(program, argv);
        const char failed = 1;
        [[maybe_unused]] ssize_t written = write(report[1], &failed, 1);
        _exit(127);
    }
    close(report[1]);
    char failed = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &failed, 1);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got != 0) {
        waitpid(child, nullptr, 0);
        return false;
    }
    Watch().Watch(child, address);
    return true;
}

Url::Opener& CurrentOpener() {
    static Url::Opener opener;
    return opener;
}

bool HasOnlyAddressCharacters(std::string_view text) {
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool IsApplicationId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return true;
}

}  // namespace

bool Url::IsAllowed(std::string_view address) {
    if (!HasOnlyAddressCharacters(address)) return false;
    if (address.size() > kHttps.size() && address.substr(0, kHttps.size()) == kHttps) return true;
    return address.substr(0, kStorePage.size()) == kStorePage &&
           IsApplicationId(address.substr(kStorePage.size()));
}

bool Url::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        Log::Warning("Url: refused to open an address that is not https or the store page");
        ReportFailure(std::string(address));
        return false;
    }
    std::string text(address);
    bool opened = CurrentOpener() ? CurrentOpener()(text) : LaunchXdgOpen(text);
    if (!opened) {
        Log::Warning("Url: could not start the URL opener");
        ReportFailure(text);
    }
    return opened;
}

void Url::SetFailureHandler(FailureHandler handler) {
    CurrentFailureHandler() = std::move(handler);
}

void Url::PollOpeners() {
    Watch().Poll();
}

std::string Url::StorePageAddress(std::string_view applicationId) {
    return std::string(kStorePage) + std::string(applicationId);
}

void Url::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}
void Url::Reset() {
    CurrentOpener() = nullptr;
    CurrentFailureHandler() = nullptr;
    Watch().Reset();
}

}  // namespace engine
