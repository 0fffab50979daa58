#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn in the order they are defined: a layer's
// value is its position, so a higher value draws on top. "Default" always
// exists.
class SortingLayers {
  public:
    // Replaces the layers (bottom first). "Default" is put first when missing.
    static void Define(const std::vector<std::string>& namesBottomFirst);
    // The layer's value; an unknown name is logged once and draws as "Default".
    static int ValueOf(std::string_view name);
    // The name at a value, clamped to the defined layers.
    static const std::string& NameOf(int value);
    static bool Exists(std::string_view name);

    // Only "Default".
    static void Reset();
};

}  // namespace engine
