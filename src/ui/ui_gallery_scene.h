#pragma once

// The development UI gallery scene, "UIGallery": popups and widgets built
// from records, stepped through with "Next". Registered only in
// development builds.
inline constexpr const char* kUIGallerySceneName = "UIGallery";

void RegisterUIGalleryScene();
