/*
 * Maps text to a renderer choice by exact match, so case matters and an empty text gives none.
 */
#include "engine/backend/renderer_choice.h"

namespace engine {

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Automatic;
    if (text == "accelerated") return RendererChoice::Accelerated;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

}  // namespace engine
