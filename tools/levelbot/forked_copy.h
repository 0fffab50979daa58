// A faithful copy of the whole board to try something on: the process forks,
// the copy runs the trial on its own memory (every engine and game static
// included) and hands back a plain result through a pipe, and the original
// is left exactly as it was.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <sys/types.h>

// A copy started and still running: its process and the pipe it writes to.
struct ForkedChild {
    pid_t pid = -1;
    int readEnd = -1;
};

// Forks a copy that runs `body` with the pipe's write end and ends with the
// status `body` returns, skipping destructors and exit handlers; nullopt when
// no copy could be made.
std::optional<ForkedChild> StartForkedChild(const std::function<int(int writeEnd)>& body);

// Reads up to `size` bytes, fewer only where the writer stopped early.
unsigned long ReadAll(int fd, char* bytes, unsigned long size);

namespace forked_copy_detail {
// Runs `trial` in a forked copy, which writes `size` bytes at `result`
// before it ends; false when the copy failed or wrote less.
bool Run(const std::function<void()>& trial, void* result, unsigned long size);
}  // namespace forked_copy_detail

template <typename Result>
std::optional<Result> InForkedCopy(const std::function<Result()>& trial) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result result{};
    const bool ok = forked_copy_detail::Run([&] { result = trial(); }, &result, sizeof(Result));
    if (!ok) return std::nullopt;
    return result;
}
