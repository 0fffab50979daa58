#pragma once

#include <functional>
#include <memory>

struct PopupDetails;

// What every prompt does with its record and its caller's next step.
namespace prompt_popups {

// Shown by the scene's popup panel: no y offset, no delay, 0.4 s.
void Show(std::shared_ptr<PopupDetails> details);
void ClosePopup();
// OnComplete made to run at most once, however many of a prompt's buttons
// lead to it and however often they are pressed.
std::function<void()> Once(std::function<void()> OnComplete);
// A button's action: its own step (when given; only on the first press),
// close the popup, then next.
std::function<void()> CloseThen(std::function<void()> next, std::function<void()> beforeClosing = nullptr);

}  // namespace prompt_popups
