#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

// A set of sprites bound under one name; "@fourthRes" and "@halfRes" variants
// carry the same sprites for smaller screens.
struct SpriteAtlas {
    std::string name;
    std::vector<std::string> sprites;
};

// Answers requests for the atlas of a sprite tag with the variant that suits
// the screen's width. A persistent singleton: a second instance destroys its
// own object.
class SpriteAtlasBinder : public engine::Component {
  public:
    static inline SpriteAtlasBinder* instance = nullptr;

    // The atlases that ship with the binder, searched by name first.
    std::vector<SpriteAtlas> SpriteAtlases;

    // Hands reply the best atlas for tag on this screen, or none.
    void RequestAtlas(std::string_view tag, const std::function<void(const SpriteAtlas*)>& reply);
    void AtlasRegistered(const SpriteAtlas& atlas) const;
    // The first of SpriteAtlases with exactly that name, else none (our
    // assets hold no atlases of their own).
    const SpriteAtlas* FindAtlasByName(std::string_view name) const;

    // The variant choice by screen width: "@fourthRes" below 768 pixels (never
    // on iOS), else "@halfRes" below 1536, else the full atlas, each only when
    // it exists (exists is asked with the full name).
    static std::optional<std::string> ChooseAtlasName(std::string_view tag, int screenWidth, bool isIOS,
                                                      const std::function<bool(const std::string&)>& exists);

    // Start-of-run state: no binder.
    static void ResetRunState() { instance = nullptr; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
