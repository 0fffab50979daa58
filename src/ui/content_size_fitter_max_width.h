#pragma once

#include "engine/core/component.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

// Lets a box grow with its content up to maxWidth and then wrap at that width.
class ContentSizeFitterMaxWidth : public engine::Component {
  public:
    float maxWidth = 1000;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float PreferredWidth() const;

    engine::RectTransform* rect_ = nullptr;
    engine::ContentSizeFitter* fitter_ = nullptr;
};
