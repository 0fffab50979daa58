#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/vector.h"

namespace engine {

// What the engine knows of a sprite without drawing it.
struct SpriteInfo {
    std::string name;
    // The SVG's own size in pixels; the placeholder's for a missing sprite.
    float pixelWidth = 0;
    float pixelHeight = 0;
    // True when the file is missing or unreadable; it is drawn as a magenta box.
    bool missing = false;
    // A registered picture (PNG) rather than an SVG of the sprites folder.
    bool picture = false;

    // World size at kPixelsPerUnit.
    Vec2 sizeInUnits() const;
};

// Sprites are SVG files "<name>.svg" in the sprites folder, looked up by
// name (a relative path of plain names, like "ui/button"). Only their size is read here (it needs no window);
// the drawing backend rasterises them at the size the screen needs.
class SpriteLibrary {
  public:
    static constexpr float kPixelsPerUnit = 100;
    // A missing sprite stands in as a box of this many pixels (one unit).
    static constexpr float kPlaceholderPixels = 100;
    // The largest side an SVG may state; the shipped ones stay far below it.
    // A larger one is drawn as the placeholder, as its raster could not be held.
    static constexpr float kMaxSpritePixels = 16384;

    // Reads the file on first use. A missing or unreadable sprite, or a name
    // that is not a plain file name, is logged once and reported as missing.
    static const SpriteInfo& Get(std::string_view name);
    // The file's bytes of a sprite that is not missing, for rasterising.
    static const std::string& Source(std::string_view name);
    // Makes a picture file (a captured PNG) drawable under name, replacing a
    // sprite of that name not drawn yet. False (logged) when it cannot be read.
    static bool RegisterPicture(std::string_view name, const std::filesystem::path& file);

    // "sprites" in the assets folder (Resources::AssetsFolder()).
    static std::filesystem::path Folder();

    // Forgets every sprite read and every missing one reported.
    static void Reset();
};

}  // namespace engine
