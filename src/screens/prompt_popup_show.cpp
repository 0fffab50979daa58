/*
 * Shows and closes popups through the scene's panel, doing nothing when there is none, and builds
 * the button actions.
 */
#include "screens/prompt_popup_show.h"

#include <utility>

#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace prompt_popups {

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

std::function<void()> Once(std::function<void()> OnComplete) {
    // Copies of the returned function share this flag, so buttons holding separate copies still
    // cause one run.
    auto done = std::make_shared<bool>(false);
    return [done, OnComplete = std::move(OnComplete)] {
        if (*done) return;
        *done = true;
        if (OnComplete) OnComplete();
    };
}

std::function<void()> CloseThen(std::function<void()> next, std::function<void()> beforeClosing) {
    return [next = std::move(next), beforeClosing = Once(std::move(beforeClosing))] {
        beforeClosing();
        // Closing comes before next, so a popup that next opens stays up.
        ClosePopup();
        if (next) next();
    };
}

}  // namespace prompt_popups
