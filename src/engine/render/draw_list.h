#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/vector.h"
#include "engine/device/display.h"
#include "engine/render/camera_view.h"
#include "engine/render/color.h"
#include "engine/render/font_library.h"
#include "engine/render/radial_fill.h"

namespace engine {

// Four corners, in this order: bottom-left, bottom-right, top-right, top-left
// of the untransformed rectangle (so texture u runs from corner 0 to 1 and v
// from corner 0 to 3). Transforms may turn and scale it.
struct Quad {
    std::array<Vec2, 4> corners;

    static Quad FromRect(const ScreenRect& rect);
    bool operator==(const Quad&) const = default;
};

// A sprite in the world: corners in world units, mapped to the screen through
// the frame's camera.
struct SpriteDraw {
    std::string sprite;  // file name under assets/sprites without ".svg"
    Quad quad;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool operator==(const SpriteDraw&) const = default;
};

// A UI image in screen pixels (origin bottom left, y up). An empty sprite name
// fills the quad with the colour.
struct ImageDraw {
    std::string sprite;
    Quad quad;
    Color color;
    std::optional<RadialFill> radialFill;
    bool greyscale = false;
    bool operator==(const ImageDraw&) const = default;
};

// One run of text in one face and size, on one line, in screen pixels.
struct TextDraw {
    std::string text;  // UTF-8
    FontFace face = FontFace::Main;
    float pixelSize = 16;
    Color color;
    Vec2 baselineStart;  // left end of the baseline
    bool underline = false;
    bool operator==(const TextDraw&) const = default;
};

// What to draw and where it goes in the order.
struct DrawCommand {
    std::variant<SpriteDraw, ImageDraw, TextDraw> shape;
    int sortingLayer = 0;  // SortingLayers::ValueOf(name)
    int sortingOrder = 0;
    // Screen pixels outside this rectangle stay untouched (scroll views).
    std::optional<ScreenRect> clip;
};

// Everything one frame draws. Components add their requests during the
// frame's render step; the list is then sorted and handed to the backend.
// Sorting is by sorting layer, then order, then submission order, and
// submission follows the hierarchy, so world sprites and UI interleave by the
// same rule.
class DrawList {
  public:
    // The list the current frame fills.
    static DrawList& Current();

    void Add(DrawCommand command);
    void Clear();
    // Stable: equal layer and order keep their submission order.
    void Sort();

    const std::vector<DrawCommand>& commands() const { return commands_; }

    // The world camera of the frame; world sprites are skipped without one.
    const std::optional<CameraView>& camera() const { return camera_; }
    void SetCamera(const CameraView& camera) { camera_ = camera; }
    // The screen is cleared to this before drawing.
    Color background() const { return background_; }
    void SetBackground(const Color& color) { background_ = color; }

  private:
    std::vector<DrawCommand> commands_;
    std::optional<CameraView> camera_;
    Color background_ = Color::Black();
};

}  // namespace engine
