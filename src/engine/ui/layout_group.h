#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places its active children in a row or a column, in sibling order. Along
// the row, children get sizes between their minimum and preferred sizes and
// share any space left by their flexible sizes; across it they fill the
// inner height (or keep their own size when it is not controlled). With no
// flexible child the row sits where childAlignment says.
class HorizontalOrVerticalLayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    Alignment childAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment) { childAlignment_ = alignment; }
    // The group sets its children's sizes (else only their places).
    bool childControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool control) { childControl_[0] = control; }
    bool childControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool control) { childControl_[1] = control; }
    // Children stretch to share the space left (at least flexible size 1).
    bool childForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { childForceExpand_[0] = expand; }
    bool childForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { childForceExpand_[1] = expand; }

    float minSize(Axis axis) const override { return totals_[Index(axis)].min; }
    float preferredSize(Axis axis) const override { return totals_[Index(axis)].preferred; }
    float flexibleSize(Axis axis) const override { return totals_[Index(axis)].flexible; }
    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    static int Index(Axis axis) { return static_cast<int>(axis); }
    const std::vector<RectTransform*>& LayoutChildren() const;
    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
    bool AcrossRow(Axis axis) const { return vertical_ != (axis == Axis::Vertical); }
    float PaddingAlong(Axis axis) const { return axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical(); }
    float PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding_.left : padding_.top; }
    float AlignmentOn(Axis axis) const;
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    static void Place(RectTransform& child, Axis axis, float position, float size);

    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0;
    Alignment childAlignment_ = Alignment::UpperLeft;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
    Totals totals_[2];
    mutable std::vector<RectTransform*> children_;  // outside a rebuild
};

}  // namespace engine
