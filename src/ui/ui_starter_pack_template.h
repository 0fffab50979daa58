#pragma once

namespace engine {
class GameObject;
}

// The template of the starter pack's map button ("UIStarterPackButton").
class UIStarterPackTemplate {
  public:
    UIStarterPackTemplate() = delete;

    static void RegisterAll();
    static engine::GameObject* Build();
};
