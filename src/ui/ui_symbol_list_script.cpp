/*
 * Builds one row per item beside a hidden sample and lets a tap open or close rows. Setup creates
 * the rows from the template named by sampleTemplate, while the sample marks the parent; a row's
 * button passes its index to ExpandItem, which walks that parent's children.
 */
#include "ui/ui_symbol_list_script.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "ui/ui_extensions.h"
#include "ui/ui_symbol_list_item_script.h"

void UISymbolListScript::Setup(const std::vector<UISymbolListItem>& items) {
    if (sample == nullptr) return;
    sample->SetActive(false);
    engine::Transform* parent = sample->transform()->parent();
    UIExtensions::DestroyActiveChildren(parent, sample);
    // A handle rather than a plain this, so that a tap arriving after the list is gone finds no
    // list and does nothing.
    const engine::Handle<UISymbolListScript> self = engine::HandleOf(this);
    for (std::size_t k = 0; k < items.size(); ++k) {
        engine::GameObject* row = engine::Templates::Instantiate(sampleTemplate, parent);
        if (row == nullptr) return;
        auto* script = row->GetComponent<UISymbolListItemScript>();
        script->index = static_cast<int>(k);
        script->symbol->SetSprite(items[k].symbol.value_or(""));
        script->title->SetText(items[k].title.value_or(""));
        script->description->SetText(items[k].description.value_or(""));
        script->description->gameObject()->SetActive(false);
        const int index = static_cast<int>(k);
        row->GetComponent<engine::Button>()->onClick().ReplaceListeners([self, index] {
            if (UISymbolListScript* list = self.Get()) list->ExpandItem(index);
        });
        row->SetActive(true);
    }
}

void UISymbolListScript::ExpandItem(int item_index) {
    if (sample == nullptr) return;
    for (engine::Transform* child : sample->transform()->parent()->children()) {
        auto* row = child->gameObject()->GetComponent<UISymbolListItemScript>();
        // Rows marked for destruction can still be among the children after a new Setup and carry
        // the same indices, so they are skipped.
        if (row == nullptr || child->gameObject() == sample || child->gameObject()->destroyRequested()) continue;
        const bool wasOpen = row->isExpanded;
        // A tap on the open row takes the second branch and closes it, leaving none open.
        if (row->index == item_index && !wasOpen) {
            row->Open();
        } else if (wasOpen) {
            row->Close();
        }
    }
}
