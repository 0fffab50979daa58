#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/ui_symbol_list_item.h"

// An expandable list of symbols with titles; a tapped row opens its
// description and closes any other open row.
class UISymbolListScript : public engine::Component {
  public:
    engine::GameObject* sample = nullptr;
    std::string sampleTemplate = "UISymbolListRow";

    void Setup(const std::vector<UISymbolListItem>& items);
    void ExpandItem(int item_index);
};
