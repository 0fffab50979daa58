/*
 * Builds and shows the prompts that ask the player a question. Most records come from Choice, a
 * title with a negative and a positive button, and their actions from CloseThen, which runs an
 * optional first step, closes the popup and then continues with the caller's OnComplete. That
 * callback is wrapped in Once a single time per record and shared by its buttons. The first rating
 * question is the exception: its answers open a second prompt, which does the wrapping.
 */
#include "engine/device/url.h"
#include "progress/progress_manager.h"
#include "screens/prompt_popup_show.h"
#include "screens/prompt_popups.h"
#include "services/game_notifications_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"

// The prompts that ask the player for something: a rating, feedback, the
// notification permission, beta testing.

using prompt_popups::CloseThen;
using prompt_popups::Once;
using prompt_popups::Show;

namespace {

// The arguments run in button order, no before yes, each as text followed by action. The
// parameters are taken by value and moved into the record, since the actions have to outlive this
// call.
std::shared_ptr<PopupDetails> Choice(std::string title, std::string noText, std::function<void()> no,
                                     std::string yesText, std::function<void()> yes) {
    auto details = std::make_shared<PopupDetails>();
    details->title = std::move(title);
    auto choices = std::make_shared<UIActionChoiceButtons>();
    choices->negativeActionText = std::move(noText);
    choices->NegativeActionOnClick = std::move(no);
    choices->positiveActionText = std::move(yesText);
    choices->PositiveActionOnClick = std::move(yes);
    details->actionChoiceButtons = std::move(choices);
    return details;
}

// The result of handing an address to the system is of no interest here.
std::function<void()> Open(std::string address) {
    // The closure owns its copy of the address, because the press comes long after the caller's
    // string may be gone.
    return [address = std::move(address)] { engine::Url::Open(address); };
}

}  // namespace

std::shared_ptr<PopupDetails> PromptPopups::RatingRequestDetails(const std::string& appstoreURL,
                                                                 std::function<void()> OnComplete) {
    // Neither answer closes the popup or runs OnComplete here; both go on to the follow-up prompt.
    // The address and callback are captured by value because the lambdas run after this method has
    // returned.
    auto details = Choice(
        "Hi There!", "No", [appstoreURL, OnComplete] { ShowRatingRequestDoesNotLikeGame(appstoreURL, OnComplete); },
        "Yes", [appstoreURL, OnComplete] { ShowRatingRequestLikesGame(appstoreURL, OnComplete); });
    details->isCloseButtonVisible = false;
    details->message = "Do you like this game?";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::RatingRequestDoesNotLikeGameDetails(std::function<void()> OnComplete) {
    // Wrapped once, then copied into both buttons: the copies share one flag, so pressing "No" and
    // then "Yes" still continues the caller a single time. Wrapping separately for each button
    // would lose that.
    const auto next = Once(std::move(OnComplete));
    // "No" has no step of its own, while "Yes" opens the support page before the popup closes.
    auto details = Choice("Sorry to hear that!", "No", CloseThen(next), "Yes", CloseThen(next, Open(kSupportUrl)));
    details->isCloseButtonVisible = false;
    details->messageSmallPrint = "Would you like to send us feedback and let us know how to improve the game?";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::RatingRequestLikesGameDetails(const std::string& appstoreURL,
                                                                          std::function<void()> OnComplete) {
    const auto next = Once(std::move(OnComplete));
    // Same shape as the feedback prompt, but the positive button opens the store address given by
    // the caller.
    auto details = Choice("Great!", "No", CloseThen(next), "Sure!", CloseThen(next, Open(appstoreURL)));
    details->isCloseButtonVisible = false;
    details->messageSmallPrint = "Would you like to leave a rating for us in Play Store? It would really help us.";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::NotificationRequestDetails(std::function<void()> OnComplete) {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Stay Updated";
    details->message = "<color=#3b8f16>Allow notifications</color>\nto get updates on daily gifts!";
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->notificationRequestSymbol;
    details->symbolAnimate = false;
    details->isCloseButtonVisible = true;
    details->actionButtonText = "OK";
    // Closing schedules too: the schedule is what asks for the permission.
    const auto answer = CloseThen(Once(std::move(OnComplete)), [] {
        if (GameNotificationsScript::instance != nullptr) GameNotificationsScript::instance->ScheduleNotifications();
    });
    // Both buttons get copies of the same action, which share its flags: whichever is pressed
    // first schedules and continues, and a later press only closes the popup again.
    details->actionButtonOnClick = answer;
    details->closeButtonOnClick = answer;
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::BetaTestingDetails(std::function<void()> OnComplete) {
    const auto next = Once(std::move(OnComplete));
    auto details = Choice("Beta Testing", "No", CloseThen(next), "Yes", CloseThen(next, Open(kBetaProgrammeUrl)));
    details->isCloseButtonVisible = true;
    // A third way out beside the two choices; it uses the same next, so closing the popup also
    // continues the caller, at most once.
    details->closeButtonOnClick = CloseThen(next);
    details->messageSmallPrint = "Would you be interested in being a beta tester for Pomberly?";
    return details;
}

void PromptPopups::ShowRatingRequest(const std::string& appstoreURL, std::function<void()> OnComplete) {
    Show(RatingRequestDetails(appstoreURL, std::move(OnComplete)));
}

// The address is unnamed because this branch leads to the support page; the parameter keeps the
// signature in line with the other rating prompts.
void PromptPopups::ShowRatingRequestDoesNotLikeGame(const std::string&, std::function<void()> OnComplete) {
    Show(RatingRequestDoesNotLikeGameDetails(std::move(OnComplete)));
}

void PromptPopups::ShowRatingRequestLikesGame(const std::string& appstoreURL, std::function<void()> OnComplete) {
    Show(RatingRequestLikesGameDetails(appstoreURL, std::move(OnComplete)));
}

void PromptPopups::ShowNotificationRequestPopup(std::function<void()> OnComplete) {
    Show(NotificationRequestDetails(std::move(OnComplete)));
}

void PromptPopups::ShowBetaTestingPopup(std::function<void()> OnComplete) {
    // The time is recorded before the popup is shown and whatever the answer, so ignoring the
    // prompt counts as having seen it.
    if (ProgressManager* progress = ProgressManager::Instance()) progress->SetBetaTestingPopupLastShownTimestamp();
    Show(BetaTestingDetails(std::move(OnComplete)));
}
