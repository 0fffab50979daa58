/*
 * Measures and places children in a row or column, one axis at a time. CalculateLayoutInput sums
 * or compares the children's sizes into totals_, and SetLayout later divides the group's real size
 * using those totals, so for the axis along the row it must run second. Both take their children
 * from LayoutChildren and their sizes from SizesOf, which keeps measuring and placing in
 * agreement.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_nodes.h"
#include "engine/ui/layout_utility.h"

namespace engine {

// Uses the list held by the object's layout node if there is one. Otherwise it fills children_,
// which the next such call overwrites.
const std::vector<RectTransform*>& HorizontalOrVerticalLayoutGroup::LayoutChildren() const {
    if (const LayoutNode* node = LayoutNodes::Find(transform())) return node->layoutChildren;
    std::vector<RectTransform*>& children = children_;
    children.clear();
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeInHierarchy()) continue;
        RectTransform* rect = object->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const LayoutElement* element = object->GetComponent<LayoutElement>();
        if (element != nullptr && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                       Axis axis) const {
    ChildSizes sizes;
    if (childControl_[Index(axis)]) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A size the group does not control is fixed: minimum and preferred are both the child's
        // own size.
        sizes.min = Along(child.sizeDelta(), axis);
        sizes.preferred = sizes.min;
    }
    if (childForceExpand_[Index(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    const float padding = PaddingAlong(axis);
    Totals totals{padding, padding, 0};
    const std::vector<RectTransform*>& children = LayoutChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // Across the row the largest child decides; along it sizes add up. With padding 20,
        // spacing 5 and children of 30 and 40, the sum is 20 + 35 + 45, less the last spacing: 95.
        if (AcrossRow(axis)) {
            totals.min = std::max(sizes.min + padding, totals.min);
            totals.preferred = std::max(sizes.preferred + padding, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing_;
            totals.preferred += sizes.preferred + spacing_;
            totals.flexible += sizes.flexible;
        }
    }
    if (!AcrossRow(axis) && !children.empty()) {
        totals.min -= spacing_;
        totals.preferred -= spacing_;
    }
    // A child may prefer less than its minimum, so the total is raised to keep preferred at or
    // above min.
    totals.preferred = std::max(totals.min, totals.preferred);
    totals_[Index(axis)] = totals;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOn(Axis axis) const {
    return axis == Axis::Horizontal ? HorizontalFactor(childAlignment_) : VerticalFactor(childAlignment_);
}

// Splits the free space by the alignment factor. With size 200, padding 10 on each side, 80
// required and factor 0.5, the start is 10 + (200 - 100) * 0.5 = 60.
float HorizontalOrVerticalLayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingAlong(axis);
    const float available = Along(GetComponent<RectTransform>()->rect().size(), axis);
    return PaddingStart(axis) + (available - required) * AlignmentOn(axis);
}

// Children are anchored to the group's top-left corner; positions run right
// and down from it.
void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, Axis axis, float position, float size) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    Vec2 sizeDelta = child.sizeDelta();
    SetAlong(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);
    Vec2 anchored = child.anchoredPosition();
    const float pivot = Along(child.pivot(), axis);
    // Converts an edge position to a pivot position. For position 10, size 40 and pivot 0.5 this
    // is 30 horizontally and -30 vertically, where down is negative.
    SetAlong(anchored, axis, axis == Axis::Horizontal ? position + size * pivot : -position - size * (1 - pivot));
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const float size = Along(rect->rect().size(), axis);
    const bool control = childControl_[Index(axis)];
    const float alignment = AlignmentOn(axis);
    const std::vector<RectTransform*>& children = LayoutChildren();

    if (AcrossRow(axis)) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // With size 100 and padding 20, a child of minimum 10 and preferred 30 gets 80 if
            // flexible, else 30. The inner max calls keep the upper bound from falling below the
            // lower, which std::clamp requires.
            const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min)
                                                                                   : std::max(sizes.preferred, sizes.min));
            const float start = StartOffset(axis, required);
            if (control) {
                Place(*child, axis, start, required);
            } else {
                const float ownSize = Along(child->sizeDelta(), axis);
                // The child keeps its size and is aligned within the slot it would have filled.
                Place(*child, axis, start + (required - ownSize) * alignment, ownSize);
            }
        }
        return;
    }

    const Totals& totals = totals_[Index(axis)];
    float position = PaddingStart(axis);
    float flexibleShare = 0;
    const float surplus = size - totals.preferred;
    // Surplus either moves the whole row or is shared out: 60 left over and a flexible total of 3
    // give 20 per unit, so a child with flexible 2 grows by 40.
    if (surplus > 0) {
        if (totals.flexible == 0) {
            position = StartOffset(axis, totals.preferred - PaddingAlong(axis));
        } else {
            flexibleShare = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero. Otherwise, with min 60, preferred 100 and size 80, the
    // factor is 0.5 and each child gets halfway to its preferred size. Below the minimum it stays
    // 0, and children keep their minimum sizes even if they overflow.
    if (totals.min != totals.preferred) {
        minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        if (control) {
            Place(*child, axis, position, childSize);
        } else {
            const float ownSize = Along(child->sizeDelta(), axis);
            Place(*child, axis, position + (childSize - ownSize) * alignment, ownSize);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay in
        // their shares.
        position += childSize + spacing_;
    }
}

}  // namespace engine
