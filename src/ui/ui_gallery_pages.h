#pragma once

#include <functional>
#include <string>
#include <vector>

// The pages of the development UI gallery: each shows one kind of popup or
// widget built from records, so its look can be checked on any screen.
struct UIGalleryPage {
    std::string name;
    std::function<void()> show;
};

class UIGalleryPages {
  public:
    UIGalleryPages() = delete;

    // The pages in the order "Next" steps through them.
    static std::vector<UIGalleryPage> All();
};
