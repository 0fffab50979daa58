#include "ui/close_popup_if_showing.h"

#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

bool ClosePopupIfShowing(const std::weak_ptr<PopupDetails>& shown) {
    UIPopupScript* popup = UIPopupScript::Instance();
    const auto details = shown.lock();
    if (popup == nullptr || details == nullptr || !popup->IsPopupOpen() || popup->GetCurrentPopupDetails() != details)
        return false;
    popup->ClosePopup();
    return true;
}
