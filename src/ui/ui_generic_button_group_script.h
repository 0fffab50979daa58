#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/ui_generic_button_group_item.h"

// The popup's column of row buttons, cloned from its hidden sample row.
class UIGenericButtonGroupScript : public engine::Component {
  public:
    engine::GameObject* sample = nullptr;
    // The template the sample was made from; rows are made from it too.
    std::string sampleTemplate = "UIGenericButtonRow";

    void Setup(const std::vector<UIGenericButtonGroupItem>& items);

  protected:
    void Awake() override;
};
