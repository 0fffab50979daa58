#pragma once

#include "engine/core/vector.h"

// The menu canvas and the eight seasonal backgrounds, as object templates.
namespace MenuTemplateNames {
inline constexpr const char* kMenuCanvas = "MenuCanvas";
inline constexpr const char* kNormalBackground = "MenuBackgroundNormal";
inline constexpr const char* kXmasBackground = "MenuBackgroundXmas";
inline constexpr const char* kHalloweenBackground = "MenuBackgroundHalloween";
inline constexpr const char* kEasterBackground = "MenuBackgroundEaster";
inline constexpr const char* kSummerSolsticeBackground = "MenuBackgroundSummerSolstice";
inline constexpr const char* kThanksgivingBackground = "MenuBackgroundThanksgiving";
inline constexpr const char* kStPatricksDayBackground = "MenuBackgroundStPatricksDay";
inline constexpr const char* kValentinesDayBackground = "MenuBackgroundValentinesDay";
}  // namespace MenuTemplateNames

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

void RegisterMenuTemplates();

// The game's logo with its title, centred on an anchor point of parent.
engine::RectTransform* AddLogo(engine::Transform* parent, engine::Vec2 anchor);
