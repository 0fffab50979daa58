#pragma once

namespace engine {
class GameObject;
}

// Builds the gift box screen, one content icon and one grid cell, and
// registers each under the name the UI manager and the screen use.
class UIGiftBoxTemplate {
  public:
    UIGiftBoxTemplate() = delete;

    static void RegisterAll();

    static engine::GameObject* Build();
    static engine::GameObject* BuildRewardItem();
    static engine::GameObject* BuildGridItem();
};
