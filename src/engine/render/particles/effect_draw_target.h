#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class GameObject;

// Where an effect's world-space quads end up: as sprites in the world, or,
// for an effect inside a UI canvas, as images on that canvas's screen, so
// that effects take part in the UI's sort order too. In a camera canvas the
// effect keeps its own sorting layer; in an overlay canvas (drawn above every
// layer) it takes the canvas's.
class EffectDrawTarget {
  public:
    static EffectDrawTarget For(const GameObject& owner, std::string_view sortingLayerName, int sortingOrder);

    void Add(DrawList& list, const std::string& sprite, const Quad& worldQuad, const Color& color) const;

    int sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    const Canvas* canvas() const { return canvas_; }

  private:
    const Canvas* canvas_ = nullptr;  // the root canvas, or none for the world
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

// A square of side size about centre, turned by degrees.
Quad CenteredSquare(Vec2 centre, float size, float degrees);
// A strip of the given width from a to b (its bottom edge on the right of the way).
Quad Strip(Vec2 a, Vec2 b, float width);

}  // namespace engine
