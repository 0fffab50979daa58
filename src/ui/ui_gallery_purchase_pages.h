#pragma once

#include <vector>

#include "ui/ui_gallery_pages.h"

// The gallery pages of the screens that sell: the shop, the pass popup in
// both of its states and the starter pack with its map button. Prices are
// those of the store in the gallery's data folder.
std::vector<UIGalleryPage> UIGalleryPurchasePages();
