// A faithful copy of the whole board to try something on: the process forks,
// the copy runs the trial on its own memory (every engine and game static
// included) and hands back a plain result through a pipe, and the original
// is left exactly as it was.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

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
