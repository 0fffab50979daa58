/*
 * Keeps two descriptions of one position in step: the anchored position and the Transform's local
 * x and y. Every change first takes in an outside move of the Transform, then alters the
 * rectangle, then writes the Transform back; knownLocal_ is how an outside move is told from the
 * class's own write. Sizes are not stored but computed from the parent chain on request, so a
 * resized parent shows in rect() at once, while Transforms catch up at the next sync.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

// Inside a scene or template build Awake comes after the builder has set
// the rectangle up; what it set stands.
void RectTransform::Awake() { AdoptTransformMove(); }

RectTransform* RectTransform::Require(GameObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? rect : object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    if (parent == nullptr) return nullptr;
    RectTransform* cached = cachedParentRect_.Get();
    // The cache holds while the parent is the same and its rectangle is alive. A parent without a
    // rectangle is looked up again on each call, so one added later is found.
    if (parent != cachedParent_ || cached == nullptr) {
        cachedParent_ = parent;
        cached = parent->gameObject()->GetComponent<RectTransform>();
        cachedParentRect_ = HandleOf(cached);
    }
    return cached;
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return {};
    const Rect area = parent->rect();
    // The pivot picks the point between the anchors. For a 200 by 100 parent with a centred pivot,
    // anchors (0, 0) and (1, 0) and pivot (0.25, 0), the point is (0.25, 0) and the result (-50,
    // -50).
    const Vec2 point = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return area.min() + Scale(area.size(), point);
}

void RectTransform::AdoptTransformMove() const {
    const Vec2 local = transform()->localPosition().xy();
    // On the first call nothing is known yet, so the Transform's current place is adopted.
    if (knownLocal_ && *knownLocal_ == local) return;
    anchoredPosition_ = local - AnchorReference();
    knownLocal_ = local;
}

void RectTransform::WriteTransform() const {
    const Vec2 target = AnchorReference() + anchoredPosition_;
    const Vec3 local = transform()->localPosition();
    // Only x and y are driven; z is passed through unchanged.
    if (local.xy() != target) transform()->SetLocalPosition(Vec3(target, local.z));
    // Recorded so that the next adoption does not take this write for an outside move.
    knownLocal_ = target;
}

void RectTransform::SyncTransform() const {
    // Adoption has to come first, or the write would overwrite an outside move.
    AdoptTransformMove();
    WriteTransform();
}

void RectTransform::SyncAncestry() const {
    // Ancestors go first because world positions build on theirs; the climb ends at the first
    // object whose parent has no rectangle.
    if (const RectTransform* parent = parentRect()) parent->SyncAncestry();
    SyncTransform();
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // No adoption is needed, as the new position replaces any outside move.
    anchoredPosition_ = position;
    WriteTransform();
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 position) {
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetPivot(pivot);
    SetSizeDelta(size);
    // Comes last because the setters above may adopt a Transform move and so change the anchored
    // position.
    SetAnchoredPosition(position);
}

// Anchors, pivot and size keep anchoredPosition (the pivot's offset from the
// anchor point) and move the Transform to match.
void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_) return;
    // An outside move must be measured against the old anchor point, so it is adopted before the
    // anchor changes.
    AdoptTransformMove();
    anchorMin_ = anchor;
    WriteTransform();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_) return;
    AdoptTransformMove();
    anchorMax_ = anchor;
    WriteTransform();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    AdoptTransformMove();
    pivot_ = pivot;
    WriteTransform();
}

// The anchor point does not depend on the rectangle's own size, so the Transform stays put.
// Children's anchor points may shift and are written at their next sync.
void RectTransform::SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moving one corner keeps the other where it is.
void RectTransform::SetOffsetMin(Vec2 offset) {
    // offsetMin() also adopts an outside move, so the fields changed below are current. With width
    // 100, pivot 0.5 and position 0, moving the left offset from -50 to -30 gives width 80 and
    // position 10, and the right offset stays 50.
    const Vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Scale(change, Vec2{1, 1} - pivot_);
    WriteTransform();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Scale(change, pivot_);
    WriteTransform();
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    // Recurses up through the parents; without a parent rectangle the anchors' span adds nothing
    // and the size is sizeDelta alone.
    const Vec2 parentSize = parent != nullptr ? parent->rect().size() : Vec2{};
    const Vec2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the local origin, so a width of 180 with pivot 0.5 starts at x = -90.
    const Vec2 corner = -Scale(size, pivot_);
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRect();
    const float parentSize = parent != nullptr ? Along(parent->rect().size(), axis) : 0;
    Vec2 sizeDelta = sizeDelta_;
    // Takes off what the anchors' span already gives: for size 120 in a parent 200 wide with
    // anchors 0 and 0.5, sizeDelta becomes 20.
    SetAlong(sizeDelta, axis, size - parentSize * (Along(anchorMax_, axis) - Along(anchorMin_, axis)));
    SetSizeDelta(sizeDelta);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3{r.xMin(), r.yMin()}, Vec3{r.xMax(), r.yMin()}, Vec3{r.xMax(), r.yMax()}, Vec3{r.xMin(), r.yMax()}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // TransformPoint works from the Transforms, which may lag behind sizes set since the last
    // sync.
    SyncAncestry();
    std::array<Vec3, 4> corners = GetLocalCorners();
    for (Vec3& corner : corners) corner = transform()->TransformPoint(corner);
    return corners;
}

}  // namespace engine
