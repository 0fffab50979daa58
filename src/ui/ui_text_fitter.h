#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {
class Text;
}

// Keeps a label whose words change (timers, counts, titles, names) inside
// its rectangle: at its designed size when that fits, else smaller on one
// line down to three quarters of it, else on more lines where the box is
// tall enough, else smaller still, never below what a player can read. A
// text that does not fit even then needs a larger box.
class UITextFitter final : public engine::Component {
  public:
    // Canvas units: about 12 screen pixels on a 540 x 960 screen.
    static constexpr float kReadableSize = 36;

    float designedSize = 0;

    // Fits the text once, starting from size.
    static void Fit(engine::Text& text, float size);

  protected:
    void LateUpdate() override;

  private:
    std::string fittedText_;
    engine::Vec2 fittedBox_;
};
