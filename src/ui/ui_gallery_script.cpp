/*
 * Runs the setup hook before showing anything, so the hook can fill the page list; each later step
 * advances one page and wraps after the last.
 */
#include "ui/ui_gallery_script.h"

#include <string>

void UIGalleryScript::Start() {
    if (setUp) setUp(*this);
    ShowNext();
}

void UIGalleryScript::ShowNext() {
    if (pages.empty()) return;
    // The index starts at -1, so the first call shows page 0; with three pages, 2 wraps to 0.
    currentPage = (currentPage + 1) % static_cast<int>(pages.size());
    const UIGalleryPage& page = pages[static_cast<std::size_t>(currentPage)];
    if (pageLabel != nullptr) {
        pageLabel->SetText(std::to_string(currentPage + 1) + " / " + std::to_string(pages.size()) + "  " + page.name);
    }
    page.show();
}
