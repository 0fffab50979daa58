#include "engine/device/url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kStorePage = "market://details?id=";

// Starts `xdg-open address` detached: a child forks the opener and exits at
// once, so nothing is left to reap and the game never waits for a browser. A
// close-on-exec pipe tells whether the exec itself worked.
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
        if (fork() == 0) {
            char program[] = "xdg-open";
            char* argv[] = {program, const_cast<char*>(address.c_str()), nullptr};
            execvp(program, argv);
            const char failed = 1;
            [[maybe_unused]] ssize_t written = write(report[1], &failed, 1);
            _exit(127);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    const bool childDone =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char failed = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &failed, 1);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    return childDone && got == 0;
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
        return false;
    }
    std::string text(address);
    bool opened = CurrentOpener() ? CurrentOpener()(text) : LaunchXdgOpen(text);
    if (!opened) Log::Warning("Url: could not start the URL opener");
    return opened;
}

std::string Url::StorePageAddress(std::string_view applicationId) {
    return std::string(kStorePage) + std::string(applicationId);
}

void Url::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}
void Url::Reset() {
    CurrentOpener() = nullptr;
}

}  // namespace engine
