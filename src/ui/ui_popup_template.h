#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "ui/ui_color_spec.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class UIPopupScript;

// Builds the popup panel template from the game's sprites: the sliding panel
// with every section of a popup, in layout order, each hidden until a record
// asks for it. Implemented by part: ui_popup_template.cpp (root, panel,
// header and texts), ui_popup_template_buttons.cpp (buttons and warnings),
// ui_popup_template_sections.cpp (content sections).
class UIPopupTemplate {
  public:
    UIPopupTemplate() = delete;

    static constexpr float kPanelWidth = 1300;
    static constexpr float kSideMargin = 80;
    static constexpr float kContentWidth = kPanelWidth - 2 * kSideMargin;
    static constexpr const char* kName = "UIPopup";
    // The label size of the secondary and negative action buttons.
    static constexpr float kSideButtonLabelSize = 58;

    // The popup's root object (registered as a template under kName).
    static engine::GameObject* Build();
    // The button looks of every named colour.
    static std::vector<UIColorSpec> ColorSpecs();

  private:
    static void BuildHeader(UIPopupScript& popup, engine::Transform* panel);
    static void BuildTexts(UIPopupScript& popup, engine::Transform* panel);
    static void BuildInfoBlocks(UIPopupScript& popup, engine::Transform* panel);
    static void BuildButtons(UIPopupScript& popup, engine::Transform* panel);
    static void BuildCornerButtons(UIPopupScript& popup, engine::Transform* panel);
    static void BuildButtonGroupAndSwitches(UIPopupScript& popup, engine::Transform* panel);
    static void BuildInputAndWheel(UIPopupScript& popup, engine::Transform* panel);
    static void BuildProgressBars(UIPopupScript& popup, engine::Transform* panel);
    static void BuildShopRows(UIPopupScript& popup, engine::Transform* panel);
    static void BuildStarPower(UIPopupScript& popup, engine::Transform* panel);
    // A warning bubble in the panel's column, pointing up at the close button
    // or down at the action button. It takes its own room there, so it never
    // hides the texts of the popup it warns about.
    static engine::GameObject* BuildConfirmationPanel(engine::Transform* panel, bool pointsUp);
    // A section of the panel's column: a full-width rectangle.
    static engine::RectTransform* Section(const std::string& name, engine::Transform* panel);
};
