#include "ui/content_size_fitter_max_width.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"

void ContentSizeFitterMaxWidth::OnEnable() {
    rect_ = GetComponent<engine::RectTransform>();
    fitter_ = GetComponent<engine::ContentSizeFitter>();
}

float ContentSizeFitterMaxWidth::PreferredWidth() const {
    return engine::LayoutUtility::GetPreferredSize(*rect_, engine::Axis::Horizontal);
}

void ContentSizeFitterMaxWidth::Update() {
    if (rect_ == nullptr || fitter_ == nullptr) return;
    fitter_->SetHorizontalFit(PreferredWidth() > maxWidth ? engine::FitMode::Unconstrained
                                                          : engine::FitMode::PreferredSize);
    if (PreferredWidth() > maxWidth) {
        fitter_->SetHorizontalFit(engine::FitMode::Unconstrained);
        rect_->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, maxWidth);
    } else {
        fitter_->SetHorizontalFit(engine::FitMode::PreferredSize);
    }
}
