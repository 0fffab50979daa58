/*
 * Asks the tapped text for a link address and passes a non-empty one to ConsentSettings, which
 * decides whether it opens.
 */
#include "services/consent_link_text.h"

#include "engine/ui/text.h"
#include "services/consent_settings.h"

void ConsentLinkText::OnPointerClick(const engine::PointerEventData& event) {
    const engine::Text* text = GetComponent<engine::Text>();
    if (text == nullptr) return;
    const std::string address = text->LinkAt(event.position);
    if (!address.empty()) ConsentSettings::Current().OpenKnownAddress(address);
}
