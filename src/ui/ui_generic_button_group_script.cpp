/*
 * Rebuilds a column of buttons from a list: it hides the sample, clears the earlier rows, then
 * makes one row per item in list order and passes the item to the row's script.
 */
#include "ui/ui_generic_button_group_script.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "ui/ui_extensions.h"
#include "ui/ui_generic_button_group_item_script.h"

void UIGenericButtonGroupScript::Awake() {
    if (sample != nullptr) sample->SetActive(false);
}

void UIGenericButtonGroupScript::Setup(const std::vector<UIGenericButtonGroupItem>& items) {
    // Repeated here so that Setup does not depend on Awake having run.
    if (sample != nullptr) sample->SetActive(false);
    UIExtensions::DestroyActiveChildren(transform(), sample);
    for (const UIGenericButtonGroupItem& item : items) {
        engine::GameObject* row = engine::Templates::Instantiate(sampleTemplate, transform());
        // Later rows would use the same template, so the loop ends here.
        if (row == nullptr) return;
        row->transform()->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        if (auto* script = row->GetComponent<UIGenericButtonGroupItemScript>()) script->Setup(item);
    }
}
