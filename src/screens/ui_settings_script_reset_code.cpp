/*
 * Runs the reset-code flow of the settings screen: a popup asks for a code, the typed text is
 * parsed into a number, and the number is matched first against the development codes and then by
 * the progress manager. An accepted number leads to a confirmation popup, whose button does the
 * reset; text that does not parse or is not accepted ends in the error popup. The callbacks stored
 * in the popup details carry the flow from one step to the next.
 */
#include <cctype>
#include <charconv>
#include <string>

#include "board/play_manager.h"
#include "build_settings.h"
#include "engine/core/crash.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "screens/ui_settings_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

void GoToMenu() {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMenu);
}

// The developers' codes work only in a development build.
bool IsDebugCode(std::int64_t code, long long debugCode) {
    // kDevelopmentBuild is tested first, so in any other build these numbers go on to the progress
    // manager like ordinary codes.
    return BuildSettings::kDevelopmentBuild && code == debugCode;
}

// The new progress must not be offered the level saved under the old one.
void DeleteInGameSave() {
    if (PlayManager::instance != nullptr) PlayManager::instance->removeSerializedGameState();
}

}  // namespace

// Trims white space at both ends, drops one leading plus and requires the rest to be a whole
// decimal number: " +42 " gives 42, while "4 2", "12a", "++5" and a lone plus give nullopt. A
// negative number still parses; HandleResetCode keeps it from the progress manager.
std::optional<std::int64_t> UISettingsScript::ParseResetCode(std::string_view typed) {
    // The cast matters: isspace is undefined for most negative values, and a plain char holding a
    // non-ASCII byte can be negative.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    if (!typed.empty() && typed.front() == '+') typed.remove_prefix(1);
    if (typed.empty() || typed.front() == '+') return std::nullopt;
    std::int64_t code = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), code);
    // A value that does not fit 64 bits sets error. Trailing characters leave end short of the
    // text, as in "12a", where it stops at the a.
    if (error != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
    return code;
}

std::shared_ptr<PopupDetails> UISettingsScript::ResetCodeDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Reset Progress";
    details->messageSmallPrint = "Please type in your reset code and press Reset.";
    details->showInputField = true;
    details->negativeActionButtonText = "Reset";
    // The callbacks here capture this, so the script has to stay alive as long as the popup can
    // call them.
    details->negativeActionButtonOnClick = [this] { ShowSettingsResetCodeHandleInput(); };
    details->actionButtonText = "Back";
    details->actionButtonOnClick = [this] { ShowSettingsTechnicalInformation(); };
    details->isCloseButtonVisible = true;
    details->closeButtonOnClick = [this] { ShowSettingsTechnicalInformation(); };
    return details;
}

std::shared_ptr<PopupDetails> UISettingsScript::ResetConfirmationDetails(int level) {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Please Confirm";
    details->isCloseButtonVisible = true;
    details->closeButtonOnClick = ClosePopup;
    details->messageSmallPrint =
        "WARNING: By pressing Reset Progress you will lose all your current data and your progress will be "
        "reset to "
        "Level " +
        TextForm(level) +
        ".\n\nThere is no way to undo this operation. If you are not sure of what you are doing, press Back "
        "now.";
    details->negativeActionButtonText = "Reset Progress";
    // Captures the level by value, so the callback works after this function has returned and does
    // not depend on the script. The new progress is built before the old board save is removed,
    // and the change of scene comes last.
    details->negativeActionButtonOnClick = [level] {
        ClosePopup();
        if (ProgressManager* progress = ProgressManager::Instance()) {
            progress->ConstructResetProgress(level);
            progress->ResetProgressId();
        }
        DeleteInGameSave();
        FirebaseHelper::ServerTimeCheckAsync(false);
        GoToMenu();
    };
    details->actionButtonText = "Back";
    details->actionButtonOnClick = ClosePopup;
    return details;
}

std::shared_ptr<PopupDetails> UISettingsScript::InvalidCodeDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Error";
    details->isCloseButtonVisible = true;
    details->closeButtonOnClick = ClosePopup;
    details->messageSmallPrint = "Invalid code. No changes were made.";
    details->actionButtonText = "OK";
    details->actionButtonOnClick = ClosePopup;
    return details;
}

void UISettingsScript::ShowSettingsResetCodePopup() {
    Show(ResetCodeDetails());
}

void UISettingsScript::ShowSettingsResetCodeHandleInput() {
    UIPopupScript* popup = UIPopupScript::Instance();
    // A missing popup or field gives an empty text, which ends in the error popup. The local copy
    // keeps the view valid while HandleResetCode closes or replaces the popup.
    const std::string typed =
        popup != nullptr && popup->inputField != nullptr ? popup->inputField->text() : std::string();
    HandleResetCode(typed);
}

// The typed text is never logged: a valid code is a key to this player's progress.
void UISettingsScript::HandleResetCode(std::string_view typed) {
    const std::optional<std::int64_t> code = ParseResetCode(typed);
    if (code && IsDebugCode(*code, BuildSettings::kDebugCodeTestException)) {
        // Raising would end the game, as button handlers do not catch: the
        // test error is only logged.
        DebugConsole::LogError("Forced Test Exception made by KR");
        return;
    }
    if (code && IsDebugCode(*code, BuildSettings::kDebugCodeTestCrash)) {
        DebugConsole::LogError("Forced Test Crash made by KR");
        engine::ForceCrash("Forced Test Crash made by KR");
    }
    if (code && IsDebugCode(*code, BuildSettings::kDebugCodeTimeCheck)) {
        DebugConsole::Log("Forced time check for debugging purposes");
        ClosePopup();
        FirebaseHelper::ServerTimeCheckAsync(true);
        GoToMenu();
        return;
    }
    // Stays -1 unless the progress manager returns a level. Level 0 counts as accepted, since the
    // test below is for 0 or more.
    int level = -1;
    ProgressManager* progress = ProgressManager::Instance();
    if (code && *code >= 1 && progress != nullptr) level = progress->CheckAndValidateResetProgressCode(*code);
    if (level >= 0) {
        if (UIManager::instance != nullptr) UIManager::instance->PlayLong("skullClip");
        Show(ResetConfirmationDetails(level));
        return;
    }
    Show(InvalidCodeDetails());
}
