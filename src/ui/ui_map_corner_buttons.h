#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The map's cloud backup button: grows in when it first runs, signs in on a
// tap and shows the backup status every frame.
class UICloudButtonScript : public engine::Component {
  public:
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    engine::Image* symbol = nullptr;
    std::string success = "ui_symbol_cloud_success";
    std::string fail = "ui_symbol_cloud_fail";
    std::string wait = "ui_symbol_cloud";
    // Kept with the template; nothing shows it.
    std::string sign = "ui_symbol_cloud";

  protected:
    void Start() override;
    void Update() override;
};

// The map's social-media button: shown from level 33 on, growing in; a tap
// opens the remotely configured address.
class UIInstagramButtonScript : public engine::Component {
  public:
    // The highest completed level up to which the button stays hidden.
    static constexpr int kHiddenUpToLevel = 32;

    engine::Button* button = nullptr;

  protected:
    void Start() override;
};
