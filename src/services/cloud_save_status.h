#pragma once

#include <cstdint>
#include <string_view>

// The state of the cloud backup, as the cloud button shows it.
namespace CloudSaveStatus {

inline constexpr std::int32_t kIdle = 0;        // not signed in, or a silent sign-in failed
inline constexpr std::int32_t kSaved = 1;       // the cloud holds the higher or equal copy
inline constexpr std::int32_t kConnecting = 2;  // signing in
inline constexpr std::int32_t kSyncing = 3;
inline constexpr std::int32_t kError = 4;

// Which of the cloud button's three sprites a status shows.
enum class Symbol { fail, success, wait };

struct Look {
    std::string_view text;
    Symbol symbol;

    bool operator==(const Look&) const = default;
};

// The cloud button's text and sprite for a status; any unknown one is an error.
Look LookOf(std::int32_t status);

}  // namespace CloudSaveStatus
