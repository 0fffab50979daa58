#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "ui/ui_gallery_pages.h"

// Steps the UI gallery through its pages: a tap on "Next" shows the next one.
class UIGalleryScript : public engine::Component {
  public:
    // Builds the gallery's canvases and controls once every manager is awake.
    std::function<void(UIGalleryScript&)> setUp;
    std::vector<UIGalleryPage> pages;
    engine::Text* pageLabel = nullptr;
    int currentPage = -1;

    void ShowNext();

  protected:
    void Start() override;
};
