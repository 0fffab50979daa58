#pragma once

#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One round button of the map's side columns (events, champions league): a
// backdrop disc with the symbol, a countdown pill under it with a clock, an
// attention badge and a wiggle for attention (off until enabled).
class UIMapSideButtonTemplate {
  public:
    struct Parts {
        engine::RectTransform* root = nullptr;
        engine::GameObject* mapScreenButton = nullptr;
        engine::Button* button = nullptr;
        engine::RectTransform* face = nullptr;
        engine::Image* buttonBg = nullptr;
        engine::Image* buttonSymbol = nullptr;
        engine::Image* buttonSymbolForeground = nullptr;
        engine::Text* timerText = nullptr;
        engine::GameObject* clock = nullptr;
        engine::GameObject* attentionTag = nullptr;
        engine::Animator* animator = nullptr;
    };

    static constexpr float kWidth = 260;
    static constexpr float kHeight = 290;
    static constexpr float kFaceSize = 210;

    UIMapSideButtonTemplate() = delete;

    static Parts Build(const std::string& name, const std::string& backdrop, const std::string& symbol);
};
