/*
 * Selects the vertical mode of the shared base by passing true, and adds no layout code itself.
 */
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
