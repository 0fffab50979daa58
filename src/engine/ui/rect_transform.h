#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/ui/rect.h"

namespace engine {

// The rectangle of a UI object inside its parent's rectangle. The anchors
// are fractions of the parent's rectangle; the rectangle's size is the
// anchors' span plus sizeDelta; anchoredPosition is the pivot's offset from
// the anchor point (the point between the anchors that the pivot picks).
//
// It drives the object's Transform: the local position's x and y are the
// pivot's place in the parent's space, relative to the parent's pivot. Code
// that moves the Transform directly (tweens, re-parenting) is taken into
// anchoredPosition on the next read, so either may be used. A rectangle
// whose parent has none is free: its anchoredPosition is its local position.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // All of the above at once, as builders of UI trees lay a rectangle out.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 position);

    // Lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 offset);

    // In local space: x and y of the lower-left corner relative to the pivot.
    Rect rect() const;
    // Keeps the anchors and sets sizeDelta so the rectangle has this size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Bottom-left, bottom-right, top-right, top-left (the order of a draw quad).
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;

    // The object's rectangle, added when it has none.
    static RectTransform* Require(GameObject& object);

    // The rectangle of the parent object, null when it has none.
    RectTransform* parentRect() const;

    // Takes in a move of the Transform made elsewhere, then puts the
    // Transform where the rectangle says (the parent may have resized).
    void SyncTransform() const;
    // The same for every rectangle from the top of the hierarchy down to
    // this one, so world positions read now reflect sizes set now.
    void SyncAncestry() const;

protected:
    void Awake() override;

private:
    Vec2 AnchorReference() const;
    void AdoptTransformMove() const;
    void WriteTransform() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_;
    // The local x/y last written or read; a different value means the
    // Transform was moved by someone else.
    mutable std::optional<Vec2> knownLocal_;
    mutable Transform* cachedParent_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;

};

}  // namespace engine
