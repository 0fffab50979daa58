#pragma once

#include <string_view>

namespace engine {

// Ends the application at once with a fatal-error crash after logging the
// reason, so that crash reporting can be tried on purpose.
[[noreturn]] void ForceCrash(std::string_view reason);

}  // namespace engine
