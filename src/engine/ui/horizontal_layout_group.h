/*
 * Makes the shared row-or-column layout a row by passing vertical as false.
 */
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
