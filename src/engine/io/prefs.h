#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/result.h"

namespace engine {

// Key-value preferences kept in "prefs.json" in the data folder. Each change
// rewrites the file atomically; reads come from memory, loaded on first use
// (and again when the data folder changes). A value is read back only with the
// type it was stored with; any other type, or a missing key, gives the
// fallback. A broken file is logged and read as empty.
class Prefs {
  public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);

    static WriteResult SetString(std::string_view key, std::string_view value);
    static WriteResult SetInt(std::string_view key, int value);
    static WriteResult SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static WriteResult DeleteKey(std::string_view key);
    static WriteResult DeleteAll();

    // Forgets the values held in memory; the next use reads the file again.
    static void Reset();

    static constexpr std::string_view kFileName = "prefs.json";
};

}  // namespace engine
