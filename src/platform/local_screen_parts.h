#pragma once

#include <functional>
#include <string>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/ui/alignment.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The pieces the local providers' own screens (the store's sheets, the
// leaderboard) are made of. They stand where a player's platform would show
// its sheets, so they take the game's look from its sprites and colours
// without any game code: panels drawn at their sprites' own proportions,
// the title ribbon, the game's buttons and its ink.
namespace platform::LocalScreenParts {

constexpr engine::Color kInk{0.23f, 0.17f, 0.37f, 1};
constexpr engine::Color kSoftInk{0.42f, 0.36f, 0.55f, 1};
constexpr engine::Color kPaper{1, 1, 1, 1};

// A canvas above the game's canvases (below the developer console), laid out
// at 1080 x 1920 and scaled so that all of that fits the screen, with a shade
// over everything that takes every tap meant for the game below. It belongs
// to the scene it opens in.
engine::GameObject* Overlay(const std::string& name);

// Centred in the parent at a fixed size, shifted by position.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 position = {});
// Stretched over the parent.
engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);

engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, float size, engine::Color color,
                    bool bold = false, engine::Alignment alignment = engine::Alignment::MiddleCenter);
// The title ribbon across the top of a panel, with its text.
engine::Text* Ribbon(engine::Transform* panel, float panelHeight, const std::string& title);
// A button of the game's look (600 x 180 sprites, drawn at that proportion)
// with a bold white label.
engine::Button* Button(const std::string& name, engine::Transform* parent, float width, engine::Vec2 position,
                       const std::string& sprite, const std::string& label, std::function<void()> onClick);

}  // namespace platform::LocalScreenParts
