/*
 * Checks how a region code is cut from a locale name and which environment variable supplies that
 * name.
 */
#include "engine/device/locale.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/testing/scoped_env.h"

namespace engine {
namespace {

TEST(LocaleTest, RegionIsTakenFromTheLocaleName) {
    struct Case {
        const char* name;
        const char* region;
    };
    // Encoding and modifier suffixes are ignored and letters come back in upper case. Two letters
    // or three digits count as a region, so es_419 gives 419 while en_USA gives an empty string.
    const Case cases[] = {
        {"en_US.UTF-8", "US"},
        {"de_DE.UTF-8@euro", "DE"},
        {"fr_fr", "FR"},
        {"pt-BR", "BR"},
        {"es_419", "419"},
        {"sr_RS@latin", "RS"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"en", ""},
        {"", ""},
        {"en_USA", ""},
        {"en_U1.UTF-8", ""},
        {"en_", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Locale::ParseRegion(c.name), c.region) << c.name;
}

TEST(LocaleTest, LcAllOverridesLangAndAnEmptyValueIsSkipped) {
    {
        ScopedEnv all("LC_ALL", "fi_FI.UTF-8");
        ScopedEnv lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(Locale::RegionCode(), "FI");
    }
    {
        // Set but empty counts as not set, so LANG decides.
        ScopedEnv all("LC_ALL", "");
        ScopedEnv lang("LANG", "en_GB.UTF-8");
        EXPECT_EQ(Locale::RegionCode(), "GB");
    }
    {
        ScopedEnv all("LC_ALL", std::nullopt);
        ScopedEnv lang("LANG", std::nullopt);
        EXPECT_EQ(Locale::RegionCode(), "");
    }
}

}  // namespace
}  // namespace engine
