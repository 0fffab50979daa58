/*
 * Checks the boxes that layout groups and size fitters give their children. Each test builds a
 * panel with children that state minimum, preferred or flexible sizes, forces a rebuild and
 * compares boxes measured from the panel's top-left corner. The rebuild is called directly, so no
 * frame is stepped, and it has to be repeated after a size change. The cases cover spare space,
 * alignment, too little space and sizes taken from content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/font_library.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A child's box in its parent, measured from the parent's top-left corner (y down).
struct Box {
    float left;
    float top;
    float width;
    float height;
};

// The local position places the child's pivot relative to the parent's pivot, and each rect is
// relative to its own pivot, so the sums hold for any pivots as long as the child is not scaled or
// rotated. In a centred 400 x 600 panel, a 370 x 100 child at (-5, 220) has left -5 - 185 + 200 =
// 10 and top 300 - (220 + 50) = 30.
Box BoxOf(const RectTransform& child, const RectTransform& parent) {
    const Rect r = child.rect();
    const Vec2 local = child.transform()->localPosition().xy();
    const Rect p = parent.rect();
    return {local.x + r.xMin() - p.xMin(), p.yMax() - (local.y + r.yMax()), r.width, r.height};
}

// A failure is reported at a line of this helper, so the label is what tells which child was
// wrong.
void ExpectBox(const Box& actual, const Box& expected, const char* what) {
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << what;
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class LayoutGroupTest : public UITest {
protected:
    RectTransform* Panel(Vec2 size) { return MakeRect("Panel", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size); }

    // A child whose layout element states a preferred size and, when given, a minimum and a flexible size.
    static RectTransform* Child(RectTransform* parent, Vec2 preferred, Vec2 min = {-1, -1}, Vec2 flexible = {-1, -1}) {
        // The 10 x 10 start size is a marker: a child that still has it after a rebuild was not
        // touched by the group. A value of -1 leaves that size unstated.
        RectTransform* rect = MakeRect("Child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
        LayoutElement* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        element->SetMinWidth(min.x);
        element->SetMinHeight(min.y);
        element->SetFlexibleWidth(flexible.x);
        element->SetFlexibleHeight(flexible.y);
        return rect;
    }
};

TEST_F(LayoutGroupTest, ColumnFillsTheWidthAndGivesSpareHeightToTheFlexibleChild) {
    RectTransform* panel = Panel({400, 600});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected boxes show: rows start at 10 and 30
    // and are 400 - 10 - 20 = 370 wide.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // With forced expansion off, the spare height goes to children that state a flexible height,
    // which here is c alone.
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child(panel, {-1, 100});
    RectTransform* b = Child(panel, {-1, 50});
    RectTransform* c = Child(panel, {-1, 60}, {-1, -1}, {-1, 1});
    RectTransform* ignored = Child(panel, {-1, 80});
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* hidden = Child(panel, {-1, 80});
    hidden->gameObject()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectBox(BoxOf(*a, *panel), {10, 30, 370, 100}, "a");
    // Each row starts one spacing below the last: 30 + 100 + 5 = 135, then 135 + 50 + 5 = 190. The
    // ignored and the inactive child take neither a row nor a spacing.
    ExpectBox(BoxOf(*b, *panel), {10, 135, 370, 50}, "b");
    // 600 - (30 + 40 + 100 + 50 + 60 + 2 x 5) = 310 spare units go to c.
    ExpectBox(BoxOf(*c, *panel), {10, 190, 370, 370}, "c");
    EXPECT_EQ(ignored->sizeDelta(), Vec2(10, 10));
    // The preferred height counts c at its stated 60, not at the 370 it was stretched to.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 290);
}

TEST_F(LayoutGroupTest, WithoutFlexibleChildrenTheBlockFollowsChildAlignment) {
    RectTransform* panel = Panel({400, 600});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // The rows are centred vertically as one block, while each row is centred horizontally by
    // itself. So a lands at left 95 and top 217.5, and b starts 105 lower, which is a's height
    // plus one spacing.
    group->SetChildAlignment(Alignment::MiddleCenter);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child(panel, {200, 100});
    RectTransform* b = Child(panel, {-1, 50});

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // 155 units of children and padding leave 375: half of it above.
    ExpectBox(BoxOf(*a, *panel), {10 + (370 - 200) * 0.5f, 30 + 375 * 0.5f, 200, 100}, "a");
    // No preferred width stated: the inner width, clamped to the preferred 0, is 0.
    ExpectBox(BoxOf(*b, *panel), {10 + 370 * 0.5f, 30 + 375 * 0.5f + 105, 0, 50}, "b");
}

TEST_F(LayoutGroupTest, RowSqueezedBelowPreferredSharesBetweenMinimumAndPreferred) {
    RectTransform* panel = Panel({260, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    // The spacing of 10 is not squeezed and counts in both sums. The share is (260 - 160) / (360 -
    // 160) = 0.5, so a gets 50 + 0.5 x 100 = 100 and b gets 100 + 0.5 x 100 = 150, starting at 100
    // + 10 = 110.
    RectTransform* a = Child(panel, {150, -1}, {50, -1});
    RectTransform* b = Child(panel, {200, -1}, {100, -1});

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Minimums 160, preferred 360: 260 is halfway, so each child is halfway too.
    ExpectBox(BoxOf(*a, *panel), {0, 0, 100, 100}, "a");
    ExpectBox(BoxOf(*b, *panel), {110, 0, 150, 100}, "b");

    // Now there is more room than the preferred 360. Nothing is flexible or forced to expand, so
    // both children stop at their preferred widths and the other 140 units stay empty at the
    // right.
    panel->SetSizeDelta({500, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectBox(BoxOf(*a, *panel), {0, 0, 150, 100}, "a wide");
    ExpectBox(BoxOf(*b, *panel), {160, 0, 200, 100}, "b wide");
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsRowsAndWrappedTextsToTheirLines) {
    RectTransform* list = Panel({400, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    // The horizontal fit is not set, so the width stays 400 and the text has a fixed width to wrap
    // in.
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Child(list, {-1, 100});
    RectTransform* label = MakeRect("Label", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Collect stars from levels and daily puzzles to win rewards!");

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The group gave the text the full width first, then its wrapped height.
    EXPECT_FLOAT_EQ(label->rect().width, 400);
    EXPECT_GT(text->layout().lines.size(), 1u);
    EXPECT_FLOAT_EQ(label->rect().height, text->preferredHeight());
    EXPECT_NEAR(list->rect().height, 30 + 40 + 100 + 5 + text->preferredHeight(), 1e-3f);
    // The preferred width is that of the unwrapped text; being over 400, it shows that the list's
    // width caused the line breaks.
    EXPECT_GT(text->preferredWidth(), 400);

    // A fitted text box grows to one line of its text.
    RectTransform* badge = MakeRect("Badge", list->parentRect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Text* badgeText = badge->gameObject()->AddComponent<Text>();
    badgeText->SetFontSize(40);
    badgeText->SetText("x25");
    auto* fitter = badge->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(badge);
    EXPECT_NEAR(badge->rect().width, FontLibrary::MeasureWidth("x25", FontFace::Main, 40), 1e-3f);
    // A single line shows that the starting width of 10 did not decide the wrapping.
    EXPECT_EQ(badgeText->layout().lines.size(), 1u);
}

}  // namespace
}  // namespace engine
