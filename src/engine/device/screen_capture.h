#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/device/display.h"

namespace engine {

// Saves part of what the screen shows, for sharing a moment of play.
class ScreenCapture {
  public:
    // Writes the region (screen pixels, origin bottom left, rounded to whole
    // pixels) of the last frame shown as a PNG of the region's size,
    // replacing the file and creating its folder. During a frame that is the
    // frame before. False (logged) with no application running, a region
    // that is empty or leaves the screen, or a file that cannot be written.
    static bool CaptureRegion(const ScreenRect& region, const std::filesystem::path& file);

    // The application's temporary cache folder: $XDG_CACHE_HOME/pomberly
    // when that is an absolute path, else ~/.cache/pomberly.
    static std::filesystem::path CacheFolder();

    // More than any capture of a phone-sized screen takes as a PNG.
    static constexpr std::size_t kMaxCaptureBytes = std::size_t{64} << 20;
};

}  // namespace engine
