#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One row of a symbol list; its object carries the button.
class UISymbolListItemScript : public engine::Component {
  public:
    static constexpr float kArrowTurnSeconds = 0.25f;

    int index = -1;
    bool isExpanded = false;
    engine::Image* symbol = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::GameObject* expandArrow = nullptr;

    void Open();
    void Close();

  private:
    void TurnArrow(float degrees);
};
