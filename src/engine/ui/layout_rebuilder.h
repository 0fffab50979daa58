#pragma once

namespace engine {

class RectTransform;

// Lays out a UI subtree at once: on each axis (horizontal first, since text
// heights depend on widths) the layout sizes are gathered children first,
// then sizes and places are set parents first; last, every Transform is put
// where its rectangle says. The UI does this for every canvas each frame
// before drawing; code that reads sizes right after changing content calls it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
