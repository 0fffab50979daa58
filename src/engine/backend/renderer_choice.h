#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Which SDL renderer draws a window. Automatic takes the accelerated one only
// where it runs on a real GPU: an accelerated renderer that is itself a
// software rasteriser costs far more than SDL's own software renderer.
enum class RendererChoice { Automatic, Accelerated, Software };

// "auto", "accelerated" or "software"; none for anything else.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);

}  // namespace engine
