#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/ui_ticked_progress_bar_panel.h"

// A progress bar with labelled ticks; the tick the count has reached last is
// highlighted.
class UITickedProgressBarPanelScript : public engine::Component {
  public:
    engine::Image* progressItemSymbol = nullptr;
    engine::Text* progressText = nullptr;
    engine::RectTransform* progressMeter = nullptr;
    engine::GameObject* labeledTickSample = nullptr;
    std::string labeledTickTemplate = "UITickedProgressBarTick";

    void Setup(const UITickedProgressBarPanel& tickedProgressBar);
    // The index of the highlighted tick, or -1.
    static int HighlightedTick(const std::vector<int>& tickPositions, int count);
};
