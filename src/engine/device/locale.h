#pragma once

#include <string>
#include <string_view>

namespace engine {

// The user's locale as the environment gives it (LC_ALL, then LANG).
class Locale {
  public:
    // Upper-case region code, e.g. "US" for "en_US.UTF-8"; empty when the
    // locale names no region ("C", "POSIX", unset).
    static std::string RegionCode();

    // The region part of a locale name: "de_DE.UTF-8@euro" -> "DE",
    // "pt-BR" -> "BR", "es_419" -> "419", "C" -> "".
    static std::string ParseRegion(std::string_view localeName);
};

}  // namespace engine
