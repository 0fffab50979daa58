#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A decimal 32-bit integer as the game's texts write it: blanks around it and
// one leading '+' or '-' allowed; none for anything else or an overflow.
std::optional<std::int32_t> ParseInt32(std::string_view text);
